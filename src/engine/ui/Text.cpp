#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/text/TextPicture.h"
#include "engine/ui/Mask.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace Kesto {

namespace {

constexpr float haloRadiusOfSize = 0.25f;
constexpr float haloDropOfSize = 0.05f;
/// Letters are never painted taller than this many pixels, however near the camera they come.
constexpr float tallestLetter = 400;

/// A rectangle of the shaped text, whose y runs downwards from `origin`, in the node's space.
Rect placed(Rect area, Vec2 origin)
{
    return {origin + Vec2(area.min.x, -area.max.y), origin + Vec2(area.max.x, -area.min.y)};
}

/// Whether the transform leads to screen pixels unturned, so that texels can be laid exactly on them.
bool isUprightOnScreen(const Painter& painter)
{
    const Mat4& transform = painter.transform;
    const auto isScale = [&](float value) { return std::abs(value / painter.pixelsPerUnit - 1) < 1e-3f; };
    return transform[0].y == 0 && transform[1].x == 0 && isScale(transform[0].x) && isScale(transform[1].y);
}

/// Exact while the scale holds still on screen. While it changes, and in the world, the picture there is serves as long
/// as it is near enough. In the world it is painted half as fine again as it shows, and painted anew before its texels
/// grow twice as dense as the pixels, where drawing it would take mipmaps.
float resolutionFor(const Painter& painter, float lastSeen, float painted)
{
    const float wanted = painter.pixelsPerUnit;
    if (isUprightOnScreen(painter))
        return wanted == lastSeen || painted < wanted * 0.6f ? wanted : painted;
    return painted >= wanted && painted < wanted * 2 ? painted : wanted * 1.5f;
}

} // namespace

struct Text::Shaping {
    std::string source;
    TextStyle style;
    bool isRichText = false;
    TextBox box;
    StyledText styled;
    std::unique_ptr<ShapedText> shaped;

    /// Says whether it had to shape anew.
    bool refresh(const Text& text, const TextBox& newBox)
    {
        if (shaped && box == newBox && isRichText == text.isRichText && style == text.style && source == text.text)
            return false;
        source = text.text;
        style = text.style;
        isRichText = text.isRichText;
        box = newBox;
        styled = isRichText ? StyledText::parse(source, style.size) : StyledText::plain(source);
        shaped = engine().ports.fonts->shape(styled, style, box);
        return true;
    }
};

struct Text::Cache {
    Shaping shown;
    // Layouts ask for the size at two widths every frame: with no limit, and at the width they then give.
    Shaping natural;
    Shaping wrapped;
    std::optional<TextPicture> picture;
    float lastPixelsPerUnit = 0;
};

Text::Text(std::string text, TextStyle style)
    : text(std::move(text))
    , style(std::move(style))
    , cache(std::make_unique<Cache>())
{
    raycastTarget = false;
}

Text::~Text() = default;

Vec2 Text::preferredSize(float width) const
{
    cache->natural.refresh(*this, {});
    const Vec2 natural = cache->natural.shaped->size();
    if (natural.x <= width || overflow == Overflow::spill)
        return natural;
    if (overflow == Overflow::ellipsis)
        return {width, natural.y};
    cache->wrapped.refresh(*this, {.width = width});
    return cache->wrapped.shaped->size();
}

const Text::Shaping& Text::shapedForRect() const
{
    // Rounded, so that the noise of a moving parent's arithmetic is no reason to shape again.
    const float grain = std::max(style.size, 1e-6f) / 256;
    const Vec2 size = glm::round(node().rect().size() / grain) * grain;
    TextBox box{.wraps = overflow != Overflow::ellipsis};
    if (overflow != Overflow::spill)
        box.width = size.x;
    if (overflow == Overflow::wrapThenEllipsis)
        box.height = size.y;
    if (cache->shown.refresh(*this, box))
        cache->picture.reset();
    return cache->shown;
}

Vec2 Text::origin(const Shaping& shaping) const
{
    const Rect bounds = node().rect().bounds();
    const Vec2 room = bounds.size() - shaping.shaped->size();
    Vec2 share(
        0, verticalAlignment == VerticalAlignment::middle ? 0.5f : verticalAlignment == VerticalAlignment::bottom);
    if (overflow == Overflow::spill)
        share.x = style.alignment == TextAlignment::center ? 0.5f : style.alignment == TextAlignment::right;
    return {bounds.min.x + room.x * share.x, bounds.max.y - room.y * share.y};
}

std::optional<std::string> Text::linkAt(Vec2 point) const
{
    const Shaping& shaping = shapedForRect();
    const auto byte = shaping.shaped->characterAt((point - origin(shaping)) * Vec2(1, -1));
    for (const auto& span : shaping.styled.spans) {
        if (byte && span.kind == StyledText::Span::Kind::link && *byte >= span.begin && *byte < span.end)
            return span.target;
    }
    return std::nullopt;
}

std::size_t Text::caretNear(Vec2 point) const
{
    const Shaping& shaping = shapedForRect();
    return shaping.shaped->caretNear((point - origin(shaping)) * Vec2(1, -1));
}

Rect Text::caretAt(std::size_t byte) const
{
    const Shaping& shaping = shapedForRect();
    return placed(shaping.shaped->caretAt(byte), origin(shaping));
}

Rect Text::unmaskedArea() const
{
    const Mask* mask = node().getInParent<Mask>();
    if (!mask)
        return {Vec2(-unlimited), Vec2(unlimited)};
    const Mat4 fromMask = glm::inverse(node().worldTransform()) * mask->node().worldTransform();
    const Rect window = mask->node().rect().bounds();
    const Vec2 one = transformPoint(fromMask, Vec3(window.min, 0));
    const Vec2 other = transformPoint(fromMask, Vec3(window.max, 0));
    return {glm::min(one, other), glm::max(one, other)};
}

void Text::paint(const Painter& painter)
{
    if (text.empty() || color.a * painter.alpha <= 0 || !(painter.pixelsPerUnit > 0))
        return;
    const Shaping& shaping = shapedForRect();

    const bool hasColors = shaping.styled.has(StyledText::Span::Kind::color);
    const float lastSeen = std::exchange(cache->lastPixelsPerUnit, painter.pixelsPerUnit);
    const float resolution = resolutionFor(painter, lastSeen, cache->picture ? cache->picture->look.pixelsPerUnit : 0);
    const TextPicture::Look look{std::min(resolution, tallestLetter / style.size),
        hasColors ? std::optional(color.withAlpha(1)) : std::nullopt, shadow > 0 ? style.size * haloRadiusOfSize : 0};
    if (!cache->picture || cache->picture->look != look)
        cache->picture.emplace(*shaping.shaped, look);

    Vec2 corner = origin(shaping);
    if (isUprightOnScreen(painter)) {
        const Vec2 onScreen = transformPoint(painter.transform, Vec3(corner, 0));
        corner += (glm::round(onScreen) - onScreen) / painter.pixelsPerUnit;
    }

    const Rect seen = unmaskedArea();
    const auto addStrips = [&](std::shared_ptr<Texture> TextPicture::Strip::*layer, Color tint, Vec2 at) {
        cache->picture->forEachStrip(at.y - seen.max.y, at.y - seen.min.y, [&](const TextPicture::Strip& strip) {
            painter.add(
                {.rect = placed(strip.area, at), .color = tint, .texture = (strip.*layer).get(), .uv = strip.uv});
        });
    };
    if (shadow > 0)
        addStrips(
            &TextPicture::Strip::halo, Color::black(shadow * color.a), corner - Vec2(0, style.size * haloDropOfSize));
    addStrips(&TextPicture::Strip::ink, hasColors ? Color::white(color.a) : color, corner);
}

} // namespace Kesto
