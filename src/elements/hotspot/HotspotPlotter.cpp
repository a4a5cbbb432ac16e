/*
 * Draws a hotspot's region, given in angles, onto a sphere. On start each edge is cut by a
 * `HotspotLine` and its points become the markers and the outline; then the smallest and largest
 * angles give four corners, shared by the box's line and the plane's mesh.
 */
#include "elements/hotspot/HotspotPlotter.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "kernel/MathHelper.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

constexpr float boxScale = 1.2f;

} // namespace

HotspotLine::HotspotLine(HotspotPoint start, HotspotPoint end, float maxDistance)
{
    const Vec2 from(start.azimuth, start.elevation);
    const Vec2 to(end.azimuth, end.elevation);
    const float distance = glm::distance(from, to);
    if (maxDistance <= 0 || distance <= maxDistance) {
        points = {from, to};
        return;
    }
    // An edge of 1.2 with a limit of 0.5 rounds up to 2, and 2 / 0.5 makes 4 points: at 0, 0.25,
    // 0.5 and 0.75 of the edge.
    const int count = int(std::ceil(std::ceil(distance) / maxDistance));
    // In whole hundredths of the edge, for as long as a step is one at least.
    const int hundredths = 100 / count;
    const float step = count <= 100 ? float(hundredths) * 0.01f : 1 / float(count);
    for (int i = 0; i < count; ++i)
        points.push_back(from + (to - from) * step * float(i));
}

void HotspotPlotter::start()
{
    // `boundingBox` takes a minimum and a maximum, which an empty list does not have.
    if (points.empty())
        return;
    plotOutline();
    const Corners corners = boundingBox();
    if (boundingBoxRenderer)
        boundingBoxRenderer->points = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    buildPlane(corners);
}

void HotspotPlotter::plotOutline()
{
    std::vector<Vec3> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the outline: of four points, the last edge runs from 3 back to 0.
        const HotspotLine line(points[i], points[(i + 1) % points.size()], maxDistanceBetweenPoints);
        for (const Vec2& point : line.points)
            outline.push_back(MathHelper::sphericalToCartesian(radius, point.x, point.y));
    }
    // Before the renderer, which takes the vector over.
    for (const Vec3& position : outline)
        engine().resources.instantiate(cursorTemplate, node()).localPosition = position;
    if (outlineRenderer)
        outlineRenderer->points = std::move(outline);
}

HotspotPlotter::Corners HotspotPlotter::boundingBox() const
{
    const auto [left, right] = std::ranges::minmax(points, {}, &HotspotPoint::azimuth);
    const auto [low, high] = std::ranges::minmax(points, {}, &HotspotPoint::elevation);
    const auto corner = [this](HotspotPoint side, HotspotPoint level) {
        // Scaling about the centre moves the corner out, from 4 to 4.8 at the default radius, and
        // keeps its angles.
        return MathHelper::sphericalToCartesian(radius, side.azimuth, level.elevation) * boxScale;
    };
    return {corner(left, low), corner(left, high), corner(right, high), corner(right, low)};
}

void HotspotPlotter::buildPlane(const Corners& corners)
{
    // The corners run round the box, so both triangles share the diagonal from 0 to 2.
    const auto mesh = std::make_shared<Mesh>(
        std::vector<Vertex>{{corners[0], {0, 0}}, {corners[1], {1, 0}}, {corners[2], {0, 1}}, {corners[3], {1, 1}}},
        std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    mesh->recalculateNormals();
    if (auto* renderer = node().get<MeshRenderer>())
        renderer->mesh = mesh;
    if (auto* collider = node().get<MeshCollider>())
        collider->mesh = mesh;
}

} // namespace Kesto
