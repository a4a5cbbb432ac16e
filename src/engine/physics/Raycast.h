#pragma once

#include "engine/physics/Collider.h"

#include <limits>
#include <string>

namespace Kesto {

/// Where a ray met a collider, in the world. With no collider it stands for a miss.
struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point;
    /// A unit vector, on the side from which the ray came.
    Vec3 normal;
    float distance = 0;

    explicit operator bool() const { return bool(collider); }
    /// Null for a miss, and once the collider is gone.
    Node* node() const { return collider ? &collider->node() : nullptr; }

    bool operator==(const RaycastHit&) const = default;
};

struct RaycastFilter {
    float maxDistance = std::numeric_limits<float>::infinity();
    /// Only colliders whose node is on this layer; without one, all.
    std::optional<std::string> layer;
};

/// The nearest live collider along the ray.
RaycastHit raycast(const Ray&, const RaycastFilter& = {});

} // namespace Kesto
