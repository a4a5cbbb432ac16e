/*
 * Collects a frame's meshes and quads into layers, then sorts the layers for drawing. `begin`
 * comes first and `finish` last; in between, quads go to the layer opened most recently, under the
 * innermost clip. Layers refer to meshes, quads and clips by index, so sorting moves only the
 * layers. Beside each borrowed pointer that is kept, the list records revisions and material
 * values, which lets a later comparison notice content that changed in place.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Kesto {

namespace {

// Half a step of an 8-bit channel: anything fainter rounds to 0.
constexpr float faintestAlpha = 0.5f / 255;

bool isMissing(const Texture* texture)
{
    return texture && texture->isEmpty();
}

bool showsAnything(const Quad& quad)
{
    // A gradient may fade in from nothing, so the more opaque of its two ends decides.
    const float alpha = std::max(quad.color.a, quad.gradient ? quad.gradient->end.a : 0);
    return alpha >= faintestAlpha && quad.rect.width() > 0 && quad.rect.height() > 0 && !isMissing(quad.texture)
        && (quad.fill.method == Fill::Method::whole || quad.fill.amount > 0);
}

} // namespace

void DrawList::begin(const Viewpoint& viewpoint)
{
    view = viewpoint;
    layerList.clear();
    meshes.clear();
    quads.clear();
    clips.clear();
    revisions.clear();
    materialValues.clear();
    materialNames.clear();
    // Quads may be added without opening a layer, so `add` needs one to exist from the start.
    openScreenLayer();
}

void DrawList::finish()
{
    // Dropping empty layers also keeps them from making two lists that show the same thing compare
    // unequal.
    std::erase_if(layerList, [](const Layer& layer) { return layer.count == 0; });
    // Within one order, the negated distance puts the farthest first: 5 and 2 become -5 and -2.
    // The sequence settles ties, as this sort is not stable by itself.
    std::ranges::sort(
        layerList, {}, [](const Layer& layer) { return std::tuple(layer.order, -layer.distance, layer.sequence); });
    currentLayer = 0;
}

void DrawList::add(const Mesh& mesh, const Material& material, const Mat4& localToWorld, DrawOrder order)
{
    if (mesh.triangles().empty() || material.color.a < faintestAlpha)
        return;
    // A panorama skips the sight test and counts as distance 0, so its order and sequence alone
    // place it.
    const bool isAtInfinity = order.depth == Depth::panorama;
    const Bounds& bounds = mesh.bounds();
    if (!isAtInfinity
        && (isMissing(material.mainTexture.get()) || !isInSight(localToWorld, bounds.center(), bounds.size())))
        return;

    const float distance =
        isAtInfinity ? 0 : glm::distance(transformPoint(localToWorld, bounds.center()), view.position);
    // `currentLayer` stays as it is, so a mesh added between quads does not split their layer; its
    // quads remain contiguous in their own vector.
    layerList.push_back({Layer::Kind::mesh, order, distance, layerList.size(), meshes.size(), 1});
    meshes.push_back({&mesh, &material, localToWorld});
    revisions.push_back(mesh.revision());
    remember(&material);
}

void DrawList::openScreenLayer(DrawOrder order)
{
    openLayer(Layer::Kind::screenQuads, order, 0);
}

void DrawList::openWorldLayer(Vec3 position, DrawOrder order)
{
    const float distance = glm::distance(position, view.position);
    // A NaN would break the strict ordering that the sort in `finish` relies on.
    openLayer(Layer::Kind::worldQuads, order, std::isnan(distance) ? 0 : distance);
}

void DrawList::openLayer(Layer::Kind kind, DrawOrder order, float distance)
{
    currentLayer = layerList.size();
    // Clips do not carry over from one layer to the next.
    currentClip = noClip;
    layerList.push_back({kind, order, distance, currentLayer, quads.size(), 0});
}

void DrawList::add(const Quad& quad)
{
    Layer& layer = layerList[currentLayer];
    const bool isInWorld = layer.kind == Layer::Kind::worldQuads;
    if (!showsAnything(quad) || (quad.showsBlurredBackdrop && (isInWorld || !view.blursBackground)))
        return;
    // Softness widens the tested box by half its value on each side.
    if (isInWorld && !isInSight(quad.transform, {quad.rect.center(), 0}, {quad.rect.size() + quad.softness, 0}))
        return;

    quads.push_back({quad, currentClip});
    ++layer.count;
    remember(quad.texture);
    remember(quad.material);
}

void DrawList::pushClip(const Clip& clip)
{
    clips.push_back({clip, currentClip});
    currentClip = int(clips.size()) - 1;
}

// The clip stays in the vector, because quads already added refer to it by index. Popping with
// none open does nothing.
void DrawList::popClip()
{
    if (currentClip != noClip)
        currentClip = clip(currentClip).parent;
}

// Tests a ball around the box against the four sides of the view. Anything with a NaN in it is out of sight.
bool DrawList::isInSight(const Mat4& localToWorld, Vec3 center, Vec3 size) const
{
    const Vec3 scale(glm::length(localToWorld[0]), glm::length(localToWorld[1]), glm::length(localToWorld[2]));
    const float radius = glm::length(size * scale) / 2;
    const Vec3 point = view.toViewSpace(transformPoint(localToWorld, center));
    const Vec2 slope = view.halfExtent();
    // Distance from the ball's centre to the side planes, positive outside. With a slope of 1, a
    // centre at x = 3, z = 1 is (3 - 1) / 1.41 = 1.41 outside, so a radius of 1.5 is still in
    // sight.
    const Vec2 outside = (glm::abs(Vec2(point)) - slope * point.z) / glm::sqrt(1.0f + slope * slope);
    // The comparisons are written so that a NaN makes them false. The eye separation widens only
    // the horizontal test, as the eyes sit to either side of the view's position.
    return radius > 0 && outside.x < radius + view.eyeSeparation && outside.y < radius;
}

void DrawList::remember(const Texture* texture)
{
    revisions.push_back(texture ? texture->revision() : 0);
}

// Materials are copied value by value, since their pointer stays the same when a colour or
// property is altered.
void DrawList::remember(const Material* material)
{
    if (!material)
        return;
    const Color& color = material->color;
    materialNames += material->shader;
    materialValues.emplace_back(color.r, color.g, color.b, color.a);
    remember(material->mainTexture.get());
    for (const auto& property : material->properties()) {
        materialNames += property.name;
        materialValues.push_back(property.value);
        remember(property.texture.get());
    }
}

} // namespace Kesto
