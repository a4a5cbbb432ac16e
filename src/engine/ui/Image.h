#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>

namespace Kesto {

struct Shadow {
    Color color = Color::black(0.4f);
    Vec2 offset{0, -2};
    float softness = 12;
};

/// A shape in one colour or a gradient, or a picture tinted by them. Lengths are canvas units.
class Image : public Graphic {
public:
    /// How a texture of another shape goes into the rectangle: distorted, cropped, or with room left over.
    enum class Fit : std::uint8_t { stretch, cover, contain };

    /// As a corner radius, makes a circle or a pill of any size.
    static constexpr float fullyRound = 1e6f;

    explicit Image(Color tint = Color::white(), float cornerRadius = 0);

    float cornerRadius;
    /// Above 0 only a band this wide inside the edge is drawn: a frame or a ring.
    float outlineWidth = 0;
    /// The edge fades over this width: a glow.
    float softness = 0;
    /// From `color` to another. Fading `color` leaves the other end as it is: fade a canvas group instead.
    std::optional<Gradient> gradient;
    /// Fades along with `color`.
    std::optional<Shadow> shadow;

    Fill::Method fillMethod = Fill::Method::whole;
    float fillAmount = 1;
    bool fillClockwise = true;

    std::shared_ptr<Texture> texture;
    Fit fit = Fit::stretch;
    /// The part of the texture to show, from its bottom left.
    Rect uv{{0, 0}, {1, 1}};
    /// Its shader colours the shape, with `texture` as the main texture.
    std::shared_ptr<Material> material;
    /// Shows the blurred scene, tinted, and nothing while the camera does not blur. Screen canvases only.
    bool showsBlurredBackdrop = false;

    void paint(const Painter&) override;

private:
    void fitTexture(Quad&) const;
};

} // namespace Kesto
