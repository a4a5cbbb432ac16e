#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>

namespace Kesto {

class Material;
class Texture;

/// Runs from a quad's `color` at its top or left edge to `end` at the opposite one.
struct Gradient {
    enum class Direction : std::uint8_t { topToBottom, leftToRight };

    Color end{0, 0, 0, 0};
    Direction direction = Direction::topToBottom;

    bool operator==(const Gradient&) const = default;
};

/// The part of a quad that is drawn: from its left edge, or around its centre from twelve o'clock.
struct Fill {
    enum class Method : std::uint8_t { whole, horizontal, radial };

    Method method = Method::whole;
    float amount = 1;
    bool clockwise = true;

    bool operator==(const Fill&) const = default;
};

/// One rectangle of the 2D UI. Lengths are in the units of `rect`; edges and corners are sharp at any scale.
struct Quad {
    Mat4 transform{1.0f}; ///< to screen pixels or to the world, whichever the open layer is in
    Rect rect{};
    Color color{1, 1, 1, 1}; ///< multiplies the texture
    std::optional<Gradient> gradient{};

    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}}; ///< the part of the texture to show, from its bottom left
    const Material* material = nullptr; ///< its shader colours the quad; `texture` stands in for its main texture

    float cornerRadius = 0; ///< half the shorter side, or more, makes a circle or a pill
    float outlineWidth = 0; ///< above 0 only a band this wide inside the edge is drawn: a frame or a ring
    float softness = 0; ///< the edge fades over this width, half of it outside `rect`: a shadow or a glow
    Fill fill{};

    /// Shows the blurred 3D scene in place of a texture, and nothing while the camera does not blur. Screen layers
    /// only.
    bool showsBlurredBackdrop = false;

    bool operator==(const Quad&) const = default;
};

/// A mask over quads that lie in its plane.
struct Clip {
    Mat4 transform{1.0f}; ///< as a quad's
    Rect rect{};
    float cornerRadius = 0; ///< of nested clips, only the innermost rounded one rounds

    bool operator==(const Clip&) const = default;
};

} // namespace Kesto
