/*
 * Finds the one thing a pointer is over by trying screen canvases, world canvases and colliders in
 * turn, each only if those before found nothing. Among canvases of one kind, pickGraphic() keeps
 * the hit of the highest rank.
 */
#include "engine/events/Aim.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Kesto {

namespace {

/// Sorts canvases as the draw list does: by their order, then the nearer, then the later.
PointerHit pickGraphic(const Aim& aim, Canvas::Space space)
{
    PointerHit front;
    std::pair<DrawOrder, float> frontRank;
    engine().root().forEachLive<Canvas>([&](const Canvas& canvas) {
        if (canvas.space != space)
            return;
        // Screen canvases all count as equally near, which leaves their order, and then their
        // turn, to decide.
        const float distance = canvas.isOnScreen() ? 0 : glm::distance(canvas.node().worldPosition(), aim.ray.origin);
        // Negated so that nearer ranks higher: at equal order, distance 2 gives -2 and beats the
        // -5 of distance 5.
        const std::pair rank(canvas.order, -distance);
        // Only a strictly lower rank is passed over, so of equals the later canvas wins if it is
        // hit. The rank means nothing until there is a hit.
        if (front && rank < frontRank)
            return;
        if (const PointerHit hit = canvas.raycast(aim)) {
            front = hit;
            frontRank = rank;
        }
    });
    return front;
}

} // namespace

Aim Aim::atScreen(Vec2 pixels)
{
    const Camera* camera = Camera::main();
    return {camera ? camera->screenRay(pixels) : Ray{.direction = Vec3(0)}, pixels};
}

PointerHit pick(const Aim& aim, Raycasters raycasters)
{
    PointerHit hit;
    if (raycasters.screenGraphics)
        hit = pickGraphic(aim, Canvas::Space::screen);
    if (!hit && raycasters.worldGraphics)
        hit = pickGraphic(aim, Canvas::Space::world);
    if (!hit && raycasters.physics) {
        const RaycastHit solid = raycast(aim.ray);
        hit = {solid.node(), PointerHit::Kind::collider, solid.distance};
    }
    return hit;
}

} // namespace Kesto
