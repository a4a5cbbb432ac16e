#pragma once

#include "core/IExperience.h"

#include <memory>

namespace Kesto {

/// What starts the tour for the core, runs the start-up flow again when the visitor leaves, and takes it all down.
std::unique_ptr<IExperience> makeExperience();

} // namespace Kesto
