#pragma once

#include "engine/ports/Device.h"

namespace Kesto::Host {

struct Options;

/// What the options say, and for the rest what this machine and its environment say. The folders are absolute.
DeviceFacts gatherFacts(const Options&);

} // namespace Kesto::Host
