/*
 * Turns shapes given in a local frame into world-space triangles in a shared list. Each change of
 * frame returns a copy with new axes that still points to the same list, so that list must outlive
 * every builder made from it. The shapes break down into triangles or lathed rings, and all of
 * them end in add, which applies the frame to corners and normals.
 */
#include "recipe/Builder.h"

#include <glm/matrix.hpp>

namespace Kesto::Sample {

using glm::vec2;

Builder Builder::transformed(const glm::mat3& change) const
{
    Builder inner = *this;
    // Multiplying on the right makes the change act in this frame's own coordinates, so chained
    // calls read from outer to inner.
    inner.axes = axes * change;
    // The inverse transpose keeps normals perpendicular under uneven scaling: doubling x turns the
    // normal (1, 1, 0) into (0.5, 1, 0). It needs invertible axes, so no scale factor may be zero.
    inner.normalAxes = transpose(inverse(inner.axes));
    return inner;
}

Builder Builder::at(Vec place, float yaw) const
{
    Builder inner = transformed({heading(yaw + pi / 2), up, heading(yaw)});
    // Uses the old axes: yaw turns the new frame on the spot and doesn't move its place.
    inner.origin += axes * place;
    return inner;
}

// A positive angle lifts -z towards +y. At -pi / 2 the vertical axis points along -z, straight out
// of a wall.
Builder Builder::pitched(float angle) const
{
    return transformed({1, 0, 0, 0, std::cos(angle), std::sin(angle), 0, -std::sin(angle), std::cos(angle)});
}

// A positive angle turns +x towards +y, a negative one +y towards +x.
Builder Builder::rolled(float angle) const
{
    return transformed({std::cos(angle), std::sin(angle), 0, -std::sin(angle), std::cos(angle), 0, 0, 0, 1});
}

Builder Builder::scaled(Vec factors) const
{
    return transformed({factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z});
}

void Builder::add(Face face) const
{
    for (Vec& corner : face.corners)
        corner = origin + axes * corner;
    // Skips triangles without area, whose computed normal could not be normalised. Other shapes
    // rely on this, such as a lathe whose profile touches the axis.
    if (length(cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0])) < 1e-8f)
        return;
    for (Vec& normal : face.normals)
        normal = normalize(normalAxes * normal);
    faces->push_back(face);
}

void Builder::triangle(Vec a, Vec b, Vec c, Paint paint) const
{
    const Vec normal = cross(b - a, c - a);
    add({{a, b, c}, {normal, normal, normal}, paint});
}

void Builder::quad(Vec a, Vec b, Vec c, Vec d, Paint paint) const
{
    // The corners must go round the edge in order, as the split runs from a to c.
    triangle(a, b, c, paint);
    triangle(a, c, d, paint);
}

void Builder::box(Vec low, Vec high, Paint paint) const
{
    // Each axis adds the two faces that lie across it.
    for (int axis = 0; axis < 3; ++axis) {
        Vec along(0);
        Vec across(0);
        along[(axis + 1) % 3] = (high - low)[(axis + 1) % 3];
        across[(axis + 2) % 3] = (high - low)[(axis + 2) % 3];
        quad(low, low + along, low + along + across, low + across, paint);
        quad(high, high - along, high - along - across, high - across, paint);
    }
}

void Builder::block(float width, float depth, float bottom, float top, Paint paint) const
{
    box({-width / 2, bottom, -depth / 2}, {width / 2, top, depth / 2}, paint);
}

void Builder::slab(const Campus::Plot& plot, float margin, float bottom, float top, Paint paint) const
{
    at(plot.centre()).block(plot.width() + 2 * margin, plot.depth() + 2 * margin, bottom, top, paint);
}

void Builder::lathe(const Profile& profile, Paint paint, int sides) const
{
    lathe(profile, sides, [&](int, int) { return paint; });
}

void Builder::lathe(const Profile& profile, int sides, const std::function<Paint(int, int)>& paintOf) const
{
    const int rings = int(profile.size()) - 1;
    const auto outward = [&](int ring) {
        // Clamping makes the first and last ring their own neighbours.
        const auto index = size_t(clamp(ring, 0, rings - 1));
        const vec2 step = normalize(profile[index + 1] - profile[index]);
        // This points away from the axis when the profile climbs, so profiles should run from
        // bottom to top. Successive points must differ, or step has no direction.
        return vec2(step.y, -step.x);
    };
    const auto smoothed = [&](int ring, int neighbour) {
        // A dot product above 0.75 means a bend of less than about 41 degrees. The sum needn't
        // have unit length, since add normalises it.
        return dot(outward(ring), outward(neighbour)) > 0.75f ? outward(ring) + outward(neighbour) : outward(ring);
    };
    for (int side = 0; side < sides; ++side) {
        const Vec first = heading(2 * pi * float(side) / float(sides));
        const Vec second = heading(2 * pi * float(side + 1) / float(sides));
        const auto turned = [&](vec2 low, vec2 high) {
            return std::array{first * low.x + up * low.y, second * low.x + up * low.y, second * high.x + up * high.y,
                first * high.x + up * high.y};
        };
        for (int ring = 0; ring < rings; ++ring) {
            const auto corners = turned(profile[size_t(ring)], profile[size_t(ring) + 1]);
            const auto normals = turned(smoothed(ring, ring - 1), smoothed(ring, ring + 1));
            const Paint paint = paintOf(side, ring);
            add({{corners[0], corners[1], corners[2]}, {normals[0], normals[1], normals[2]}, paint});
            add({{corners[0], corners[2], corners[3]}, {normals[0], normals[2], normals[3]}, paint});
        }
    }
}

void Builder::ball(Vec centre, float radius, Paint paint, int sides) const
{
    Profile profile;
    // An even number of sides is needed to reach the upper pole: 12 gives seven points from pole
    // to pole.
    for (int step = 0; step <= sides / 2; ++step) {
        const float angle = 2 * pi * float(step) / float(sides);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    at(centre).lathe(profile, paint, sides);
}

void Builder::rod(Vec from, Vec to, float fromRadius, float toRadius, Paint paint, int sides) const
{
    // The ends must differ, or there is no direction to normalise.
    const Vec along = normalize(to - from);
    const Vec across = perpendicularTo(along);
    const float span = distance(from, to);
    // The rod's length becomes the lathe's vertical axis, and the profile's points at radius zero
    // close both ends.
    at(from)
        .transformed({across, along, cross(across, along)})
        .lathe({{0, 0}, {fromRadius, 0}, {toRadius, span}, {0, span}}, paint, sides);
}

void Builder::band(float radius, float thickness, float height, Paint paint) const
{
    const float inner = radius - thickness;
    const float half = height / 2;
    // The profile returns to its start to close the section. A thickness equal to the radius gives
    // a solid disc.
    lathe({{inner, -half}, {radius, -half}, {radius, half}, {inner, half}, {inner, -half}}, paint, 48);
}

Builder::Profile Builder::dome(float radius, float height, float base)
{
    constexpr int steps = 12;
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = pi / 2 * float(step) / steps;
        profile.emplace_back(radius * std::cos(angle), base + height * std::sin(angle));
    }
    return profile;
}

} // namespace Kesto::Sample
