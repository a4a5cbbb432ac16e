#pragma once

#include "engine/Math.h"
#include "engine/render/DeviceResource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kesto {

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0}; ///< (0, 0) is the bottom left of a texture
    Vec3 normal{0, 0, -1};
    Color color{1, 1, 1, 1};

    bool operator==(const Vertex&) const = default;
};

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

/// Triangles, three indices each. There is no depth buffer, so a mesh is either flat and seen from both sides, or a
/// sphere, of which only the side that faces the viewer is drawn.
class Mesh : public DeviceResource {
public:
    enum class Facing : std::uint8_t { inward, outward };

    Mesh() = default;
    Mesh(std::vector<Vertex>, std::vector<std::uint32_t> triangles);

    /// In the xy plane, centred on the origin; its texture reads right when seen along z.
    static std::shared_ptr<Mesh> quad(Vec2 size = {1, 1});

    /// Wrapped in a 360-degree picture that reads right from the side it faces. The picture's centre column is what a
    /// viewer who looks along z sees.
    static std::shared_ptr<Mesh> sphere(float radius, Facing, int segments = 48);

    /// An inward sphere fine enough to fill the view without bending straight lines. Shared; main thread.
    static std::shared_ptr<Mesh> panoramaSphere();

    void update(std::vector<Vertex>, std::vector<std::uint32_t> triangles);

    /// A triangle's front is the side from which its corners run clockwise.
    void recalculateNormals();

    const std::vector<Vertex>& vertices() const { return vertexList; }
    const std::vector<std::uint32_t>& triangles() const { return indexList; }
    const Bounds& bounds() const { return box; }
    bool isSphere() const { return spherical; }

private:
    std::vector<Vertex> vertexList;
    std::vector<std::uint32_t> indexList;
    Bounds box;
    bool spherical = false;
};

} // namespace Kesto
