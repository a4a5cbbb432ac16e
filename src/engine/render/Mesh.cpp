/*
 * Builds quads and spheres and keeps a mesh's vertices, indices and bounding box in step. The
 * factories go through the constructor to `update`, which checks the indices before it stores
 * anything. Normals are kept as given until `recalculateNormals` is called.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Kesto {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int panoramaSegments = 96;

// At uv (0.5, 0.5) both angles are 0, so the vertex lies at z = radius on an inward sphere and at
// z = -radius on an outward one. The normal points to the centre or away from it accordingly.
Vertex sphereVertex(Vec2 uv, float radius, Mesh::Facing facing)
{
    const float longitude = (uv.x - 0.5f) * 2 * pi;
    const float latitude = (uv.y - 0.5f) * pi;
    // Seen from outside, the picture runs the other way round, from the near side.
    const float ahead = facing == Mesh::Facing::inward ? 1 : -1;
    const Vec3 direction(
        std::cos(latitude) * std::sin(longitude), std::sin(latitude), std::cos(latitude) * std::cos(longitude) * ahead);
    return {direction * radius, uv, direction * -ahead};
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> triangles)
{
    update(std::move(vertices), std::move(triangles));
}

std::shared_ptr<Mesh> Mesh::quad(Vec2 size)
{
    std::vector<Vertex> corners;
    for (const Vec2& uv : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)})
        corners.push_back({Vec3((uv - 0.5f) * size, 0), uv});
    // The corners run clockwise from the top left, and so do both triangles, which agrees with the
    // default normal of -z.
    return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 3, 1, 2, 3});
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, Facing facing, int segments)
{
    const auto columns = std::uint32_t(segments);
    const std::uint32_t rows = columns / 2;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        // Flat facets bend the picture most near the poles, so the rows lie closer there.
        const float even = float(row) / float(rows);
        // The slope is 1 - 0.7 cos(2 pi even), from 0.3 at the poles to 1.7 at the equator, so the
        // height still rises steadily from 0 to 1. An `even` of 0.25 becomes about 0.139.
        const float height = even - 0.7f * std::sin(even * 2 * pi) / (2 * pi);
        // The last column lies on the first but has u = 1 instead of 0; without it the picture
        // would run backwards across the seam.
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const auto corner = std::uint32_t(vertices.size());
            const std::uint32_t above = corner + columns + 1;
            vertices.push_back(sphereVertex({float(column) / float(columns), height}, radius, facing));
            if (row < rows && column < columns)
                triangles.insert(triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(triangles));
    mesh->spherical = true;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::panoramaSphere()
{
    // One for all the stops of a tour, for as long as any of them holds it.
    static std::weak_ptr<Mesh> shared;
    // The weak pointer does not keep the sphere alive, so this local must own it until the caller
    // does.
    auto mesh = shared.lock();
    if (!mesh)
        shared = mesh = sphere(1, Facing::inward, panoramaSegments);
    return mesh;
}

void Mesh::update(std::vector<Vertex> vertices, std::vector<std::uint32_t> triangles)
{
    // Checked before the moves, so a throw leaves the old mesh as it was.
    if (triangles.size() % 3 != 0
        || std::ranges::any_of(triangles, [&](auto index) { return index >= vertices.size(); }))
        throw std::invalid_argument("A mesh's triangles must be triples of indices of its vertices");
    vertexList = std::move(vertices);
    indexList = std::move(triangles);
    // Starts at the first vertex, since an empty box would pull the origin into the bounds.
    box = vertexList.empty() ? Bounds{} : Bounds{vertexList.front().position, vertexList.front().position};
    for (const Vertex& vertex : vertexList)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    markChanged();
}

void Mesh::recalculateNormals()
{
    std::vector<Vec3> sums(vertexList.size());
    for (std::size_t first = 0; first < indexList.size(); first += 3) {
        const auto corner = [&](std::size_t offset) { return vertexList[indexList[first + offset]].position; };
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in a shared vertex's normal.
        const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (std::size_t offset = 0; offset < 3; ++offset)
            sums[indexList[first + offset]] += face;
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        vertexList[i].normal = normalized(sums[i]);
    markChanged();
}

} // namespace Kesto
