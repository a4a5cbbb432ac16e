/*
 * Casts a world ray at every live collider under the engine's root and keeps the nearest hit. Each
 * test runs in the collider's own space, and cast takes the contact back to the world.
 */
#include "engine/physics/Raycast.h"

#include "engine/Engine.h"
#include "engine/Node.h"

#include <glm/matrix.hpp>

namespace Kesto {

namespace {

RaycastHit cast(const Ray& ray, Collider& collider)
{
    const Mat4 toWorld = collider.node().worldTransform();
    // A node scaled to zero on some axis has no inverse, so it cannot be hit.
    if (!std::isnormal(glm::determinant(toWorld)))
        return {};

    // The direction keeps the length it gets in the collider's space, so distances along it are the world's.
    const Mat4 toLocal = glm::inverse(toWorld);
    const auto contact = collider.intersect({transformPoint(toLocal, ray.origin), toLocal * Vec4(ray.direction, 0)});
    if (!contact)
        return {};

    // Multiplying from the left applies the inverse's transpose, which keeps the normal
    // perpendicular under uneven scaling.
    const Vec3 normal = glm::normalize(Vec3(Vec4(contact->normal, 0) * toLocal));
    return {
        collider, ray.at(contact->distance), glm::dot(normal, ray.direction) > 0 ? -normal : normal, contact->distance};
}

} // namespace

RaycastHit raycast(const Ray& ray, const RaycastFilter& filter)
{
    // Unit length makes distances comparable with maxDistance.
    const Ray unitRay{ray.origin, normalized(ray.direction)};
    RaycastHit nearest;
    if (unitRay.direction == Vec3(0))
        return nearest;

    engine().root().forEachLive<Collider>([&](Collider& collider) {
        if (filter.layer && collider.node().layer != *filter.layer)
            return;
        const RaycastHit hit = cast(unitRay, collider);
        if (hit && hit.distance <= filter.maxDistance && (!nearest || hit.distance < nearest.distance))
            nearest = hit;
    });
    return nearest;
}

} // namespace Kesto
