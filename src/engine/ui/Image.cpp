/*
 * Turns an image's settings into one quad, with a second one before it for the shadow. The texture
 * is fitted first, by cropping the uv or shrinking the rectangle, and the corners and the shadow
 * then follow the resulting shape.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace Kesto {

namespace {

Rect scaledAboutCenter(const Rect& rect, Vec2 factor)
{
    const Vec2 half = rect.size() * factor * 0.5f;
    return {rect.center() - half, rect.center() + half};
}

} // namespace

Image::Image(Color tint, float cornerRadius)
    : cornerRadius(cornerRadius)
{
    color = tint;
}

void Image::paint(const Painter& painter)
{
    Quad quad{.rect = painter.bounds,
        .color = color,
        .gradient = gradient,
        .texture = texture.get(),
        .uv = uv,
        .material = material.get(),
        .outlineWidth = outlineWidth,
        .softness = softness,
        .fill = {fillMethod, std::clamp(fillAmount, 0.0f, 1.0f), fillClockwise},
        .showsBlurredBackdrop = showsBlurredBackdrop};
    fitTexture(quad);
    // Capped after fitting, since `contain` may have shrunk the rectangle. The cap is what turns
    // `fullyRound` into a circle or a pill.
    quad.cornerRadius = std::min({cornerRadius, quad.rect.width() / 2, quad.rect.height() / 2});

    if (shadow) {
        painter.add({.rect = {quad.rect.min + shadow->offset, quad.rect.max + shadow->offset},
            .color = shadow->color.withAlpha(shadow->color.a * color.a),
            .cornerRadius = quad.cornerRadius,
            .softness = shadow->softness});
    }
    painter.add(quad);
}

void Image::fitTexture(Quad& quad) const
{
    if (fit == Fit::stretch || !texture)
        return;
    const Vec2 picture = Vec2(texture->width(), texture->height()) * glm::abs(uv.size());
    const Vec2 room = quad.rect.size();
    // Either size may be a divisor below.
    if (std::min({picture.x, picture.y, room.x, room.y}) <= 0)
        return;

    const Vec2 zoom = room / picture;
    // For a 200 by 100 picture in a room of 100 by 100, `zoom` is (0.5, 1). Cover shows the middle
    // half of the picture's width; contain makes the rectangle 100 by 50.
    if (fit == Fit::cover)
        quad.uv = scaledAboutCenter(uv, zoom / std::max(zoom.x, zoom.y));
    else
        quad.rect = scaledAboutCenter(quad.rect, std::min(zoom.x, zoom.y) / zoom);
}

} // namespace Kesto
