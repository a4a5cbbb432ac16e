#pragma once

#include "engine/Math.h"

#include <span>
#include <vector>

namespace Kesto {
class Image;
}

/// Where the content's points lie in the scene, and how photos fit their frames. A point is anything with a polar
/// angle `x` and an elevation `y`, in radians: polar 0 lies to the left, and π/2 at elevation 0 behind the viewer.
namespace Kesto::MathHelper {

Vec3 sphericalToCartesian(float radius, float polar, float elevation);

namespace Detail {

Vec3 mean(std::span<const Vec3>);
Vec3 raisedMean(std::span<const Vec3>);

std::vector<Vec3> positionsOf(const auto& points, float radius)
{
    std::vector<Vec3> positions;
    positions.reserve(std::size(points));
    for (const auto& point : points)
        positions.push_back(sphericalToCartesian(radius, point.x, point.y));
    return positions;
}

} // namespace Detail

/// The points' mean direction, 4 units from the viewer; zero when they have none.
Vec3 averageSphericalToCartesian(const auto& points)
{
    return normalized(Detail::mean(Detail::positionsOf(points, 1))) * 4.0f;
}

/// The middle of the outline that the points draw at `viewRadius`, raised by 0.6 of its height; zero for no points.
Vec3 getCoordinateRecord(const auto& points, float viewRadius)
{
    return Detail::raisedMean(Detail::positionsOf(points, viewRadius));
}

/// Scales the image so that its texture keeps its shape inside the parent's rectangle. For a texture wider than the
/// parent, the image must already be a square of the parent's height. Throws when the parent has no rectangle.
void setSizeWithAspectRatio(Image&);

/// Makes the image a square as high as the nearest active rectangle, which is its own while it shows.
void setToParentSize(Image&);

} // namespace Kesto::MathHelper
