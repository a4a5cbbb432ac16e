#pragma once

#include <compare>
#include <cstdint>

namespace Kesto {

/// From back to front. A later depth covers an earlier one, whatever their distances.
enum class Depth : std::uint8_t {
    panorama, ///< at infinity and opaque: it turns with the view, but has no position and no parallax
    media, ///< planes that stand in the scene
    world, ///< world-space UI and the objects among it
    cover, ///< the fade over everything 3D
    overCover, ///< the loading ring and the reticle
    screen, ///< the phone's canvases
};

/// Within a depth the higher `sortingOrder` is in front, then the nearer to the camera, then the later added.
struct DrawOrder {
    Depth depth = Depth::world;
    int sortingOrder = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

} // namespace Kesto
