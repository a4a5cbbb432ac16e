#pragma once

#include "app/CoreWiring.h"

#include <functional>
#include <string_view>

namespace Kesto {

class Node;

/// The template of the node that carries the run loop. Instantiating it boots a core.
inline constexpr std::string_view appRootTemplate = "Prefabs/Kesto";

/// Registers the app's templates with the engine and returns the app's root node; the frames that follow do the rest.
Node& startApp(std::function<void(Core&)> wiring = wireCore);

} // namespace Kesto
