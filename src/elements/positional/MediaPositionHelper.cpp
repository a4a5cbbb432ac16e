/*
 * Makes the planes that carry media around the viewer. A single point gets a flat square, to be
 * scaled by the medium's size in pixels; four points get a plane through their directions, at a
 * distance that falls as the rank rises.
 */
#include "elements/positional/MediaPositionHelper.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

namespace Kesto::MediaPositionHelper {

namespace {

using Corners = std::array<Vec3, 4>;

constexpr float unitsPerPixel = 0.001f;
constexpr int lastEvenlySpacedRank = 8;

// The corners go round in order, starting at texture coordinate (0, 1). Both triangles must keep
// the same winding, or their normals would point opposite ways.
std::shared_ptr<Mesh> planeThrough(const Corners& corners)
{
    auto mesh = std::make_shared<Mesh>(
        std::vector<Vertex>{{corners[0], {0, 1}}, {corners[1], {1, 1}}, {corners[2], {1, 0}}, {corners[3], {0, 0}}},
        std::vector<std::uint32_t>{0, 1, 3, 1, 2, 3});
    mesh->recalculateNormals();
    return mesh;
}

// With a ratio of 1, rank 0 lies at 21, rank 7 at 7 and rank 8 at 5; rank 16 gives 1 + 32 / 16 =
// 3.
float cornerDistance(const Corners& corners, int rank)
{
    // From 5 towards 1, so that no rank reaches the viewer.
    if (rank > lastEvenlySpacedRank)
        return 1 + 4 * float(lastEvenlySpacedRank) / float(rank);
    const Vec3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // For corners equally far out, the ratio makes up for the plane's middle lying nearer than
    // they do, so the middles of successive ranks stay 2 apart. A middle at the origin would
    // divide by zero, hence the 1.
    const float ratio = normalized(middle) == Vec3(0) ? 1 : glm::length(corners[0]) / glm::length(middle);
    return float(lastEvenlySpacedRank - rank) * 2 * ratio + 5;
}

} // namespace

std::shared_ptr<Mesh> generateSinglePointMesh()
{
    return planeThrough({Vec3(1, 1, 0.01f), Vec3(-1, 1, 0.01f), Vec3(-1, -1, 0.01f), Vec3(1, -1, 0.01f)});
}

Vec3 getSinglePointPosition(Vec3 centerPoint)
{
    // (1, 2, 3) becomes (-3, 2, -1). The swap also reverses handedness.
    return {-centerPoint.z, centerPoint.y, -centerPoint.x};
}

Vec3 getSinglePointScale(Vec2 mediaDimensions)
{
    // 2000 by 1000 pixels give (2, 1, 1), which makes the square of side 2 measure 4 by 2.
    return {mediaDimensions * unitsPerPixel, 1};
}

std::shared_ptr<Mesh> generateMultiplePointMesh(std::span<const Vec3, 4> points, int rank)
{
    Corners corners;
    std::ranges::transform(points, corners.begin(), getSinglePointPosition);
    const float distance = cornerDistance(corners, rank);
    for (Vec3& corner : corners)
        corner = normalized(corner) * distance;
    return planeThrough(corners);
}

} // namespace Kesto::MediaPositionHelper
