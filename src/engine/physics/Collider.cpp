/*
 * Finds where a ray first meets a sphere, a box or a mesh, in the collider's own space. Distances
 * count in lengths of the ray's direction, which is not normalized here. Normals may have any
 * length and face either way, so the caller has to settle both. Contacts behind the origin are
 * dropped, and from inside a sphere or box the far side is the one that counts.
 */
#include "engine/physics/Collider.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

using Contact = Collider::Contact;

std::optional<Contact> intersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c)
{
    // Keeps a ray from slipping through the edge that two triangles share.
    constexpr float overlap = 1e-5f;

    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = -glm::dot(ray.direction, normal);
    // Zero when the ray runs parallel to the triangle or the triangle has no area. From behind it
    // is negative, and the sign cancels in the divisions below.
    if (approach == 0)
        return std::nullopt;

    const Vec3 moment = glm::cross(ray.origin - a, ray.direction);
    // The two weights place the hit at a + towardsB * (b - a) + towardsC * (c - a). For corners
    // (0,0), (1,0), (0,1) and a ray straight down onto (0.25, 0.5) they are 0.25 and 0.5.
    const float towardsB = glm::dot(c - a, moment) / approach;
    const float towardsC = -glm::dot(b - a, moment) / approach;
    const float distance = glm::dot(ray.origin - a, normal) / approach;
    if (towardsB >= -overlap && towardsC >= -overlap && towardsB + towardsC <= 1 + overlap && distance >= 0)
        return Contact{distance, normal};
    return std::nullopt;
}

} // namespace

std::optional<Contact> SphereCollider::intersect(const Ray& ray) const
{
    const float lengthSquared = glm::dot(ray.direction, ray.direction);
    const float closest = glm::dot(center - ray.origin, ray.direction) / lengthSquared;
    const Vec3 miss = ray.at(closest) - center;
    const float halfChordSquared = (radius * radius - glm::dot(miss, miss)) / lengthSquared;
    // Negated so that the NaN of a zero direction counts as a miss.
    if (!(halfChordSquared > 0))
        return std::nullopt;

    const float halfChord = std::sqrt(halfChordSquared);
    // With radius 1 and the centre 5 ahead, the hit is at 4; from the centre itself, it is at 1.
    const float distance = closest >= halfChord ? closest - halfChord : closest + halfChord;
    if (distance < 0)
        return std::nullopt;
    return Contact{distance, ray.at(distance) - center};
}

std::optional<Contact> BoxCollider::intersect(const Ray& ray) const
{
    Contact entry{-INFINITY, {}};
    Contact exit{INFINITY, {}};
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        const float half = std::abs(size[axis]) / 2;
        // Such a ray never crosses this pair of faces, so it must already lie between them.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > half)
                return std::nullopt;
            continue;
        }

        Vec3 normal;
        normal[axis] = 1;
        const float middle = offset / ray.direction[axis];
        const float reach = half / std::abs(ray.direction[axis]);
        if (middle - reach > entry.distance)
            entry = {middle - reach, normal};
        if (middle + reach < exit.distance)
            exit = {middle + reach, normal};
    }
    // The ray is inside the box between the last entry and the first exit. A flat box has both at
    // the same distance and still counts as hit.
    if (entry.distance > exit.distance || exit.distance < 0)
        return std::nullopt;
    return entry.distance >= 0 ? entry : exit;
}

std::optional<Contact> MeshCollider::intersect(const Ray& ray) const
{
    if (!mesh)
        return std::nullopt;

    const auto corner = [this](std::size_t index) { return mesh->vertices()[mesh->triangles()[index]].position; };
    std::optional<Contact> nearest;
    for (std::size_t i = 0; i + 2 < mesh->triangles().size(); i += 3) {
        const auto contact = intersectTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
        if (contact && (!nearest || contact->distance < nearest->distance))
            nearest = contact;
    }
    return nearest;
}

} // namespace Kesto
