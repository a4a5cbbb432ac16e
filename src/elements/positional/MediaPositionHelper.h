#pragma once

#include "engine/Math.h"

#include <memory>
#include <span>

namespace Kesto {
class Mesh;
}

/// Turns the content's points into the planes of positional media. The content's axes are not the scene's: its x
/// points behind the viewer, and its z to the left.
namespace Kesto::MediaPositionHelper {

/// Two units square. Its picture reads right from the side that its z axis points to.
std::shared_ptr<Mesh> generateSinglePointMesh();
Vec3 getSinglePointPosition(Vec3 centerPoint);
/// For a picture of that many pixels, at the distance of its point.
Vec3 getSinglePointScale(Vec2 mediaDimensions);

/// From the corners, clockwise from the top left. Only their directions count: the higher the rank, the nearer the
/// plane.
std::shared_ptr<Mesh> generateMultiplePointMesh(std::span<const Vec3, 4> points, int rank);

} // namespace Kesto::MediaPositionHelper
