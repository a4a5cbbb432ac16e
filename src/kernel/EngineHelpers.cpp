/*
 * Creates nodes and template instances directly below the engine's root, and flips texture
 * coordinates.
 */
#include "kernel/EngineHelpers.h"

#include "engine/Engine.h"
#include "kernel/Collections.h"

namespace Kesto::EngineHelpers {

Node& createNode(std::string name)
{
    return engine().root().addChild(std::move(name));
}

Node& instantiateNode(std::string_view path)
{
    return engine().resources.instantiate(std::string("Prefabs/").append(path), engine().root());
}

std::vector<Vec2> flippedUv(std::span<const Vec2> coordinates)
{
    // Mirrors v about the middle, so 0.25 becomes 0.75; u stays.
    return Collections::map(coordinates, [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); });
}

} // namespace Kesto::EngineHelpers
