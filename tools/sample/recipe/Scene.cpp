/*
 * Finds where a ray meets a set of triangles. The constructor boxes each face and hands the boxes
 * to addNode, which parts them with split and recurses until groups of four or fewer become
 * leaves. Leaves hold corners and edges lane by lane, so cross tests four faces together.
 * nearestHit and blocks both run trace, which walks the finished tree from node 0 and changes no
 * member.
 */
#include "recipe/Scene.h"

#include <algorithm>
#include <bit>
#ifdef __SSE__
#include <xmmintrin.h>
#endif

namespace Kesto::Sample {

namespace {

constexpr float far = 1e30f;

// Starts inside out, so the first include takes over the other box whole, and a box left empty is
// entered by no ray.
struct Box {
    Vec low{far};
    Vec high{-far};

    void include(const Box& other)
    {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }

    // Half the surface, which is enough to compare costs. Without the clamp an empty box would
    // overflow to infinity, and infinity times a count of 0 is NaN.
    float area() const
    {
        const Vec size = glm::max(high - low, 0.0f);
        return size.x * size.y + size.y * size.z + size.z * size.x;
    }
};

/// One bit for each lane of a comparison of four values.
unsigned lanesWhere(auto comparison)
{
#ifdef __SSE__
    return unsigned(_mm_movemask_ps(std::bit_cast<__m128>(comparison)));
#else
    return unsigned((comparison[0] & 1) | (comparison[1] & 2) | (comparison[2] & 4) | (comparison[3] & 8));
#endif
}

} // namespace

struct Scene::Item {
    Box box;
    int face;
};

struct Scene::Crossing {
    float distance;
    int face = -1;
    float u = 0;
    float v = 0;
};

Scene::Scene(std::vector<Face> given)
    : faces(std::move(given))
{
    std::vector<Item> items(faces.size());
    for (size_t index = 0; index < faces.size(); ++index) {
        items[index].face = int(index);
        for (const Vec& corner : faces[index].corners)
            items[index].box.include({corner, corner});
    }
    // The first node made is the root, and trace relies on its index being 0.
    addNode(items);
}

/// Reorders the items and returns where to part them, so that a ray is least likely to enter both parts.
size_t Scene::split(std::span<Item> items)
{
    constexpr int binCount = 12;
    Box centres;
    for (const Item& item : items)
        centres.include({item.box.low + item.box.high, item.box.low + item.box.high});
    // Centres stay doubled throughout, which cancels out. The 0.01 keeps the last one inside the
    // last bin: doubled centres from 0 to 4 give a scale of about 3, and 4 lands on 11.99, in bin
    // 11. The 1e-6 avoids dividing by 0 on a flat axis.
    const Vec scale = (binCount - 0.01f) / (centres.high - centres.low + 1e-6f);
    const auto binOf = [&](const Item& item, int axis) {
        return int((item.box.low[axis] + item.box.high[axis] - centres.low[axis]) * scale[axis]);
    };

    std::tuple<float, int, int> best{far, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
        // Among a few items, weighing the shorter axes costs more than it saves.
        if (items.size() < 256 && scale[axis] > std::min({scale.x, scale.y, scale.z}))
            continue;
        Box boxes[binCount];
        float counts[binCount]{};
        for (const Item& item : items) {
            boxes[binOf(item, axis)].include(item.box);
            ++counts[binOf(item, axis)];
        }
        float costsBelow[binCount];
        Box box;
        float count = 0;
        // The cost is written before the bin is added, so costsBelow[3] covers bins 0 to 2.
        for (int bin = 0; bin < binCount; count += counts[bin], box.include(boxes[bin++]))
            costsBelow[bin] = box.area() * count;
        box = {};
        count = 0;
        // Comes back from the top, so box and count cover this bin and those above it. A part
        // costs its area, which stands for the chance of a ray entering, times its faces.
        for (int bin = binCount - 1; bin > 0; --bin) {
            box.include(boxes[bin]);
            count += counts[bin];
            best = std::min(best, {costsBelow[bin] + box.area() * count, axis, bin});
        }
    }
    const auto isBelow = [&](const Item& item) { return binOf(item, std::get<1>(best)) < std::get<2>(best); };
    const auto below = size_t(std::partition(items.begin(), items.end(), isBelow) - items.begin());
    // When all centres share one bin, nothing is parted. Halving still leaves neither part empty,
    // as addNode passes in more than four items, and so the recursion ends.
    return below == 0 || below == items.size() ? items.size() / 2 : below;
}

int Scene::addNode(std::span<Item> items)
{
    // Splits the largest group up to three times: 20 items may become 10 and 10, then 5, 5 and 10,
    // then four groups of 5, which each need a node of their own.
    std::array<std::span<Item>, 4> groups{items};
    for (size_t made = 1; made < groups.size(); ++made) {
        auto& largest = *std::ranges::max_element(groups, {}, &std::span<Item>::size);
        if (largest.size() <= 4)
            break;
        const size_t middle = split(largest);
        groups[made] = largest.subspan(middle);
        largest = largest.first(middle);
    }

    // An index, not a reference, since the recursion below adds to nodes and may move them.
    const size_t index = nodes.size();
    nodes.emplace_back();
    for (size_t slot = 0; slot < groups.size(); ++slot) {
        Box box;
        for (const Item& item : groups[slot])
            box.include(item.box);
        // An empty slot keeps its inside-out box, so its child 0 is not followed.
        const int child = groups[slot].empty() ? 0
            : groups[slot].size() > 4          ? addNode(groups[slot])
                                               : addLeaf(groups[slot]);
        nodes[index].children[slot] = child;
        for (int axis = 0; axis < 3; ++axis) {
            nodes[index].bounds[0][axis][slot] = box.low[axis] - 1e-4f;
            nodes[index].bounds[1][axis][slot] = box.high[axis] + 1e-4f;
        }
    }
    return int(index);
}

// Needs at least one item. Fewer than four are repeated to fill the lanes: three give 0, 1, 2, 0,
// and the copy is harmless because a hit must be strictly nearer to count.
int Scene::addLeaf(std::span<Item> items)
{
    Leaf& leaf = leaves.emplace_back();
    for (size_t slot = 0; slot < 4; ++slot) {
        leaf.faces[slot] = items[slot % items.size()].face;
        const auto& [a, b, c] = faces[size_t(leaf.faces[slot])].corners;
        for (int axis = 0; axis < 3; ++axis) {
            leaf.corner[axis][slot] = a[axis];
            leaf.firstEdge[axis][slot] = b[axis] - a[axis];
            leaf.secondEdge[axis][slot] = c[axis] - a[axis];
        }
    }
    // The complement is negative even for leaf 0, which becomes -1, so the sign tells leaves from
    // nodes.
    return ~int(leaves.size() - 1);
}

// Solves for the distance and for the weights u and v of the second and third corners. The sign of
// the scale is not tested, so both sides can be hit. A face parallel to the ray gets infinite or
// NaN weights, which fail the comparisons.
inline void Scene::cross(const Leaf& leaf, const Ray& ray, Crossing& nearest)
{
    const auto product = [](const auto& a, const auto& b) {
        return Corners{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    const auto dot = [](const auto& a, const Corners& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const Corners offset{ray.origin.x - leaf.corner[0], ray.origin.y - leaf.corner[1], ray.origin.z - leaf.corner[2]};
    const Corners p = product(ray.direction, leaf.secondEdge);
    const Corners q = product(offset, leaf.firstEdge);
    const Four scale = 1 / dot(leaf.firstEdge, p);
    const Four u = dot(offset, p) * scale;
    const Four v = dot(ray.direction, q) * scale;
    const Four distance = dot(leaf.secondEdge, q) * scale;
    constexpr float seam = 1e-5f;
    const auto inside = (u >= -seam) & (v >= -seam) & (u + v <= 1 + seam) & (distance > 0);
    for (unsigned lanes = lanesWhere(inside); lanes; lanes &= lanes - 1) {
        const int slot = std::countr_zero(lanes);
        if (distance[slot] < nearest.distance)
            nearest = {distance[slot], leaf.faces[slot], u[slot], v[slot]};
    }
}

Scene::Crossing Scene::trace(const Ray& ray, bool anyWillDo) const
{
    // Turns a component of 0 into a slope of 1e12 instead of infinity, which would give NaN for an
    // origin lying on a box's plane.
    const Vec inverse = 1.0f / (ray.direction + 1e-12f);
    const Corners origin{Four{} + ray.origin.x, Four{} + ray.origin.y, Four{} + ray.origin.z};
    const Corners slope{Four{} + inverse.x, Four{} + inverse.y, Four{} + inverse.z};
    const std::array<bool, 3> backwards{inverse.x < 0, inverse.y < 0, inverse.z < 0};
    Crossing nearest{ray.reach};
    // Each level leaves at most three children waiting, so this has room for 64 levels.
    constexpr int capacity = 192;
    int waiting[capacity];
    float entries[capacity];
    int count = 0;
    for (int child = 0;;) {
        if (child >= 0) {
            const Node& node = nodes[size_t(child)];
            // Starting from 0 and from the nearest hit so far rules out boxes behind the ray and
            // boxes too far to matter.
            Four entry{};
            Four exit = entry + nearest.distance;
#pragma GCC unroll 3
            for (size_t axis = 0; axis < 3; ++axis) {
                const Four in = (node.bounds[backwards[axis]][axis] - origin[axis]) * slope[axis];
                const Four out = (node.bounds[!backwards[axis]][axis] - origin[axis]) * slope[axis];
                entry = in > entry ? in : entry;
                exit = out < exit ? out : exit;
            }
            if (unsigned lanes = lanesWhere(entry <= exit)) {
                // Go on into the nearest child, and keep the others for later.
                int slot = std::countr_zero(lanes);
                while (lanes &= lanes - 1) {
                    const int other = std::countr_zero(lanes);
                    const int farther = entry[other] < entry[slot] ? slot : other;
                    // Leaves the nearer of the two: with slots 0 and 2, and 0 the farther, 0 + 2 -
                    // 0 = 2.
                    slot += other - farther;
                    waiting[count] = node.children[size_t(farther)];
                    entries[count++] = entry[farther];
                }
                child = node.children[size_t(slot)];
                continue;
            }
        } else {
            const int leaf = ~child;
            cross(leaves[size_t(leaf)], ray, nearest);
        }
        while (count > 0 && entries[count - 1] > nearest.distance)
            --count;
        if (count == 0 || (anyWillDo && nearest.face >= 0))
            return nearest;
        child = waiting[--count];
    }
}

std::optional<Hit> Scene::nearestHit(const Ray& ray) const
{
    const auto [distance, index, u, v] = trace(ray, false);
    if (index < 0)
        return std::nullopt;
    const Face& face = faces[size_t(index)];
    Vec normal = normalize(face.normals[0] * (1 - u - v) + face.normals[1] * u + face.normals[2] * v);
    Vec flat = normalize(glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]));
    flat = glm::dot(flat, ray.direction) > 0 ? -flat : flat;
    // A leaf's normal is that of the bough it grows on, whichever side of it is seen.
    if (face.paint.material != Material::leaf && glm::dot(normal, flat) < 0)
        normal = -normal;
    // Lifted off the face, so that rays from there do not find the face itself.
    const Vec position = ray.origin + ray.direction * distance + flat * (0.001f + distance * 2e-5f);
    // The hit points into faces, so it must not outlive the Scene.
    return Hit{&face, distance, {position, normal, face.paint.material, face.paint.colour}};
}

bool Scene::blocks(const Ray& ray) const
{
    return trace(ray, true).face >= 0;
}

} // namespace Kesto::Sample
