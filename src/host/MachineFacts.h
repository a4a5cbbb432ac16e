#pragma once

#include "engine/ports/Device.h"

#include <filesystem>

namespace Kesto::Host {

struct Options;

/// What the options say, and for the rest what this machine and its environment say. The folders are absolute.
DeviceFacts gatherFacts(const Options&);

/// The data folder that `chosen` names, absolute; where none is chosen, the user's own for the app.
std::filesystem::path dataFolderOf(const std::filesystem::path& chosen);

} // namespace Kesto::Host
