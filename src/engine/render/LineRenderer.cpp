/*
 * Draws a polyline as one rounded quad per segment, each turned about its own length to face the
 * viewer.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Node.h"
#include "engine/render/DrawList.h"

namespace Kesto {

void LineRenderer::draw(DrawList& list)
{
    if (points.size() < 2)
        return;
    const Mat4 localToWorld = node().worldTransform();
    list.openWorldLayer(transformPoint(localToWorld, points.front()), order);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = transformPoint(localToWorld, points[i - 1]);
        const Vec3 to = transformPoint(localToWorld, points[i]);
        const Vec3 along = normalized(to - from);
        const Vec3 across = normalized(glm::cross(from - list.viewpoint().position, along));
        const float radius = width / 2;
        // The quad reaches half a width past both points, and its corner radius is half its
        // height, so neighbouring segments overlap in a round joint.
        list.add({
            .transform = Mat4(Vec4(along, 0), Vec4(across, 0), Vec4(glm::cross(along, across), 0), Vec4(from, 1)),
            .rect = {Vec2(-radius), {glm::distance(from, to) + radius, radius}},
            .color = color,
            .cornerRadius = radius,
        });
    }
}

} // namespace Kesto
