#pragma once

#include "recipe/Surface.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Kesto::Sample {

/// A triangle; both of its sides are seen.
struct Face {
    std::array<Vec, 3> corners;
    std::array<Vec, 3> normals;
    Paint paint;
    float openness = 1; ///< The share of the sky it sees, where that is not traced: inside a tree's crown.
};

struct Ray {
    Vec origin;
    Vec direction;
    float reach = 1e5f;
};

struct Hit {
    const Face* face;
    float distance;
    Surface surface; ///< Its normal faces the ray, and it has no pattern yet.
};

/// Faces in a tree of boxes, four wide, so that a ray is tested against four boxes or four faces at once.
class Scene {
public:
    explicit Scene(std::vector<Face>);

    std::optional<Hit> nearestHit(const Ray&) const;
    bool blocks(const Ray&) const;

    const std::vector<Face> faces;

private:
    using Four = float __attribute__((vector_size(16)));
    using Corners = std::array<Four, 3>;
    struct Item;
    struct Crossing;

    struct alignas(64) Node {
        std::array<Corners, 2> bounds; ///< Low and high.
        std::array<int, 4> children; ///< A node's index, or the complement of a leaf's.
    };

    struct Leaf {
        Corners corner, firstEdge, secondEdge;
        std::array<int, 4> faces;
    };

    static size_t split(std::span<Item>);
    int addNode(std::span<Item>);
    int addLeaf(std::span<Item>);
    static void cross(const Leaf&, const Ray&, Crossing& nearest);
    Crossing trace(const Ray&, bool anyWillDo) const;

    std::vector<Node> nodes;
    std::vector<Leaf> leaves;
};

} // namespace Kesto::Sample
