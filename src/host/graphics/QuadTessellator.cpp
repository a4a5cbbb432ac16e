/*
 * Turns each quad into a convex outline in its own plane, and that into triangles. The quad is
 * first placed, which tells how long a pixel is in its units; every width of a smooth edge follows
 * from that. The outline starts as the rectangle, grown where an edge is smoothed, is cut by the
 * horizontal fill and by the sides of each clip, and is then fanned out into vertices. The outline
 * and its second buffer are members used afresh by each quad, so one tessellator works on one quad
 * at a time.
 */
#include "host/graphics/QuadTessellator.h"

#include "engine/render/Material.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Kesto::Host {

namespace {

constexpr float largestPlainMinification = 2;

/// A quad with what the view makes of it.
struct Placement {
    // The quad's own, but moved by up to half a pixel along x and y when its texels are to match
    // the screen's.
    Mat4 transform;
    /// The length of a pixel in the quad's units, along its x and y.
    Vec2 pixel;
    /// On the screen, with its edges along the pixel grid.
    bool isUpright;
    // Null also when the quad's texture is empty.
    const Texture* texture;
    Vec2 texelsPerPixel;
};

Vec4 channels(const Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

Vec2 axisLengths(const Mat4& transform)
{
    return {glm::length(transform[0]), glm::length(transform[1])};
}

Placement place(const Quad& quad, const Viewpoint& view, bool isOnScreen)
{
    const Mat4& transform = quad.transform;
    // One size, taken at the quad's centre, serves all of it, even when it is seen at a slant. On
    // the screen a unit is a pixel, so a quad scaled by 2 has pixels 0.5 of its units long.
    const float pixelSize = isOnScreen ? 1 : view.pixelSizeAt(transformPoint(transform, {quad.rect.center(), 0}));
    const bool isUpright = isOnScreen && std::abs(transform[0].y) + std::abs(transform[1].x) < 1e-5f;
    // The quad's own texture wins; the material's is used only when the quad has none.
    const Texture* texture = quad.texture || !quad.material ? quad.texture : quad.material->mainTexture.get();
    Placement placement{transform, pixelSize / axisLengths(transform), isUpright, nullptr, {}};
    if (!texture || texture->isEmpty())
        return placement;

    placement.texture = texture;
    // A uv rectangle that runs backwards mirrors the picture, but spans as many texels.
    const Vec2 texels = Vec2(texture->width(), texture->height()) * glm::abs(quad.uv.size());
    const Vec2 pixels = quad.rect.size() / placement.pixel;
    placement.texelsPerPixel = texels / pixels;
    // Text is painted for its size on the screen, and is sharp only while its texels lie exactly on pixels.
    if (isUpright && glm::distance(texels, pixels) < 0.5f) {
        // A corner at 10.3 moves by -0.3 to 10. As the picture is about as many pixels wide and
        // high as it has texels, the rest of it then falls into place too.
        const Vec2 corner(transformPoint(transform, {quad.rect.min, 0}));
        placement.transform[3] += Vec4(glm::round(corner) - corner, 0, 0);
    }
    return placement;
}

bool needsSmoothEdge(const Quad& quad, const Placement& placement)
{
    // Text and icons are transparent at their edges anyway.
    const bool isLettering = placement.texture && placement.texture->pixels().format == PixelFormat::coverage;
    // The edges of an upright rectangle already follow the pixel grid, but corners, outlines and
    // softness need smoothing however the quad lies.
    return quad.cornerRadius > 0 || quad.outlineWidth > 0 || quad.softness > 0 || !(placement.isUpright || isLettering);
}

/// As Shaders/Stages/Main.frag takes it.
Vec4 roundedBox(const Rect& rect, float cornerRadius, float edgeWidth)
{
    const Vec2 half = rect.size() / 2.0f;
    // A radius can't exceed half the shorter side: a box of 40 by 20 that asks for 15 gets 10,
    // which leaves an inner half size of (10, 0).
    const float radius = std::min({cornerRadius, half.x, half.y});
    return {half - radius, radius, 1 / edgeWidth};
}

Vec4 colorAt(const Quad& quad, Vec2 fraction)
{
    Vec4 color = channels(quad.color);
    if (quad.gradient) {
        const bool runsDown = quad.gradient->direction == Gradient::Direction::topToBottom;
        // The quad's y runs upwards, so its top is where the fraction is 1. Points in the margin
        // of a smooth edge lie outside 0 to 1, and are held to the end colours.
        const float along = std::clamp(runsDown ? 1 - fraction.y : fraction.x, 0.0f, 1.0f);
        color = glm::mix(color, channels(quad.gradient->end), along);
    }
    return quad.material ? color * channels(quad.material->color) : color;
}

/// Maps the quad's plane to the clip's. The depth axes are rebuilt, since flat UI may well scale them to zero.
Mat4 quadToClip(const Mat4& quadTransform, Mat4 clipTransform)
{
    clipTransform[2] = Vec4(normalized(glm::cross(Vec3(clipTransform[0]), Vec3(clipTransform[1]))), 0);
    return glm::inverse(clipTransform) * quadTransform;
}

// A wrong no merely costs some drawing, while a wrong yes would lose what lies behind, so only a
// plain, opaque, unclipped quad gets as far as the comparison with the screen.
bool hidesAll(const DrawList::QuadDraw& draw, const Placement& placement, const Surface& surface, Vec2 screenSize)
{
    const Quad& quad = draw.quad;
    const bool isPlain = surface.features == Surface::Features{} && !surface.texture && !quad.material && !quad.gradient
        && quad.fill.method == Fill::Method::whole && draw.clip == DrawList::noClip;
    if (!isPlain || !placement.isUpright || quad.color.a < 1)
        return false;
    const Vec3 from = transformPoint(placement.transform, {quad.rect.min, 0});
    const Vec3 to = transformPoint(placement.transform, {quad.rect.max, 0});
    // A pixel is coloured when its centre is covered, so an edge may lie up to half a pixel inside
    // the screen. A mirrored quad has its corners the other way round and fails the test.
    return from.x < 0.5f && from.y < 0.5f && to.x > screenSize.x - 0.5f && to.y > screenSize.y - 0.5f;
}

} // namespace

Surface QuadTessellator::add(const DrawList& list, const DrawList::QuadDraw& draw, bool isOnScreen)
{
    const Quad& quad = draw.quad;
    const Vec2 screenSize = list.viewpoint().screenSize;
    const Placement placement = place(quad, list.viewpoint(), isOnScreen);
    const float pixel = (placement.pixel.x + placement.pixel.y) / 2;
    // A quad scaled to zero along x or y has an infinitely long pixel. It can't be seen, and goes
    // no further.
    if (!std::isfinite(pixel))
        return {};

    Surface surface{
        .material = quad.material, .texture = placement.texture, .showsBlurredBackdrop = quad.showsBlurredBackdrop};
    surface.features.isShaped = needsSmoothEdge(quad, placement);
    surface.features.hasRadialFill = quad.fill.method == Fill::Method::radial && quad.fill.amount < 1;
    // Up to twice as many texels as pixels, a bilinear sample still takes in each of them; the level of detail that a
    // mipmap needs costs a software rasteriser more than the rest of the quad.
    surface.sampling.isMinified =
        !quad.material && std::max(placement.texelsPerPixel.x, placement.texelsPerPixel.y) > largestPlainMinification;
    // This runs before the clips are walked, so hasRoundedClip is still off; the test looks at the
    // draw's clip index instead.
    surface.hidesAll = hidesAll(draw, placement, surface, screenSize);

    // A smooth step is steepest in its middle, so it takes half as much again to look one pixel wide.
    const float edgeWidth = std::max(quad.softness, 1.5f * pixel);
    // The smooth edge lies half inside the rectangle and half outside, and the triangles have to
    // cover both halves. With no softness and pixels of one unit, it is 1.5 wide and the margin
    // 0.75.
    const float margin = surface.features.isShaped ? edgeWidth / 2 : 0;
    const Rect reach{quad.rect.min - margin, quad.rect.max + margin};
    outline = {reach.min, {reach.min.x, reach.max.y}, reach.max, {reach.max.x, reach.min.y}};
    if (quad.fill.method == Fill::Method::horizontal && quad.fill.amount < 1)
        cut({-1, 0, quad.rect.min.x + quad.rect.width() * quad.fill.amount});

    QuadVertex vertex;
    // While it stays zero, so do the clip offsets of each vertex.
    Mat4 toRoundedClip(0);
    // Goes from the innermost clip out to the last parent. The straight sides of each one cut the
    // outline, but a vertex has room for one rounded shape, so only the innermost rounded clip
    // keeps its curve.
    for (int index = draw.clip; index != DrawList::noClip; index = list.clip(index).parent) {
        const Clip& clip = list.clip(index).clip;
        const Mat4 toClip = quadToClip(placement.transform, clip.transform);
        cutToClip(toClip, clip.rect);
        if (clip.cornerRadius > 0 && !std::exchange(surface.features.hasRoundedClip, true)) {
            // The pixel is in the quad's units, and the length of the x axis turns it into the
            // clip's.
            vertex.clipShape = roundedBox(clip.rect, clip.cornerRadius, 1.5f * pixel * axisLengths(toClip).x);
            toRoundedClip = toClip;
            toRoundedClip[3] -= Vec4(clip.rect.center(), 0, 0);
        }
    }

    vertex.shape = roundedBox(quad.rect, quad.cornerRadius, edgeWidth);
    // Without an outline the band is wider than the quad, so it leaves no hole in the middle.
    vertex.band.x = quad.outlineWidth > 0 ? quad.outlineWidth : quad.rect.width() + edgeWidth;
    // The sign carries the direction: a quarter is 0.25 clockwise and -0.25 the other way.
    vertex.band.y = quad.fill.clockwise ? quad.fill.amount : -quad.fill.amount;
    const auto emit = [&](Vec2 point) {
        const Vec2 fraction = (point - quad.rect.min) / quad.rect.size();
        vertex.position = transformPoint(placement.transform, {point, 0});
        // The backdrop is looked up by the point's place on the screen, with y turned over: at y
        // 250 of 1000 it is 0.75.
        vertex.uv = quad.showsBlurredBackdrop ? Vec2(vertex.position.x, screenSize.y - vertex.position.y) / screenSize
                                              : quad.uv.min + quad.uv.size() * fraction;
        vertex.color = colorAt(quad, fraction);
        vertex.offsets = {point - quad.rect.center(), Vec2(toRoundedClip * Vec4(point, 0, 1))};
        vertices.push_back(vertex);
    };
    // The outline is convex, so a fan from its first point fills it without overlap; four corners
    // give two triangles, six vertices. Fewer than three points give none.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        for (const Vec2& point : {outline[0], outline[i - 1], outline[i]})
            emit(point);
    }
    return surface;
}

void QuadTessellator::cutToClip(const Mat4& quadToClip, const Rect& rect)
{
    for (const int axis : {0, 1}) {
        // A clip coordinate is a linear function of the quad's x and y, so each side of the clip
        // becomes one line to cut along. The third column plays no part, since the quad lies at z
        // 0.
        const Vec3 coordinate(quadToClip[0][axis], quadToClip[1][axis], quadToClip[3][axis]);
        cut(coordinate - Vec3(0, 0, rect.min[axis]));
        cut(Vec3(0, 0, rect.max[axis]) - coordinate);
    }
}

void QuadTessellator::cut(Vec3 line)
{
    std::swap(outline, uncut);
    outline.clear();
    // An outline that is already cut away skips the loop, so the remainder below is never taken by
    // zero.
    for (std::size_t i = 0; i < uncut.size(); ++i) {
        const Vec2 from = uncut[i];
        const Vec2 to = uncut[(i + 1) % uncut.size()];
        const float fromSide = glm::dot(line, Vec3(from, 1));
        const float toSide = glm::dot(line, Vec3(to, 1));
        if (fromSide >= 0)
            outline.push_back(from);
        // The edge crosses the line. With sides 3 and -1 the new point lies 3 / 4 of the way
        // along; as the signs differ, the divisor can't be zero.
        if ((fromSide >= 0) != (toSide >= 0))
            outline.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
}

} // namespace Kesto::Host
