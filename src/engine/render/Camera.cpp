/*
 * Converts between world, viewport and screen through a `Viewpoint` built afresh on each call from
 * the window and the node, so no result depends on cached state. Enabling a camera registers it
 * with the renderer, where `main` looks it up. The viewport conversions do the projection; those
 * for the screen only scale by its size.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ports/Window.h"
#include "engine/render/SceneRenderer.h"

#include <cmath>

namespace Kesto {

Camera* Camera::main()
{
    Camera* camera = engine().renderer().camera.get();
    return camera && camera->isLive() ? camera : nullptr;
}

void Camera::onEnable()
{
    engine().renderer().camera = this;
}

Viewpoint Camera::viewpoint() const
{
    return {engine().ports.window->screenSize(), node().worldPosition(), node().worldRotation(), fieldOfView, isStereo,
        eyeSeparation, blursBackground};
}

Vec3 Camera::worldToViewport(Vec3 worldPoint) const
{
    constexpr float leastDepth = 1e-6f;
    const Viewpoint view = viewpoint();
    const Vec3 point = view.toViewSpace(worldPoint);
    // Keeps the division finite at the camera's plane; the returned z stays the true depth. With a
    // half extent of 1, x = 2 at depth 4 lands at 2 / 4 * 0.5 + 0.5 = 0.75.
    const float depth = std::abs(point.z) < leastDepth ? leastDepth : point.z;
    return {Vec2(point) / (view.halfExtent() * depth) * 0.5f + 0.5f, point.z};
}

Vec3 Camera::viewportToWorld(Vec3 viewportPoint) const
{
    const Viewpoint view = viewpoint();
    // The direction has z = 1 and is not normalized, so multiplying by the viewport z gives depth
    // ahead, not distance along the ray.
    const Vec3 direction((Vec2(viewportPoint) * 2.0f - 1.0f) * view.halfExtent(), 1);
    return view.position + view.rotation * direction * viewportPoint.z;
}

Vec3 Camera::worldToScreen(Vec3 worldPoint) const
{
    return worldToViewport(worldPoint) * Vec3(engine().ports.window->screenSize(), 1);
}

Vec2 Camera::screenToViewport(Vec2 screenPoint) const
{
    return screenPoint / engine().ports.window->screenSize();
}

Ray Camera::viewportRay(Vec2 viewportPoint) const
{
    const Vec3 origin = node().worldPosition();
    return {origin, normalized(viewportToWorld({viewportPoint, 1}) - origin)};
}

} // namespace Kesto
