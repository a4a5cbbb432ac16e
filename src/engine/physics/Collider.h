#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <optional>

namespace Kesto {

class Mesh;

/// A shape that rays can hit while it is live, in its node's space. It is hit from inside and from behind too, so a
/// sphere around the viewer makes a background.
class Collider : public Component {
public:
    struct Contact {
        /// In lengths of the ray's direction.
        float distance;
        Vec3 normal;
    };

    /// The first contact of a ray that is in the node's space. Its direction need not be a unit vector.
    virtual std::optional<Contact> intersect(const Ray&) const = 0;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {})
        : radius(radius)
        , center(center)
    {
    }

    float radius;
    Vec3 center;

    std::optional<Contact> intersect(const Ray&) const override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {})
        : size(size)
        , center(center)
    {
    }

    /// A side may be zero.
    Vec3 size;
    Vec3 center;

    std::optional<Contact> intersect(const Ray&) const override;
};

/// Tries every triangle, so it is for planes and other small meshes.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh = {})
        : mesh(std::move(mesh))
    {
    }

    std::shared_ptr<const Mesh> mesh;

    std::optional<Contact> intersect(const Ray&) const override;
};

} // namespace Kesto
