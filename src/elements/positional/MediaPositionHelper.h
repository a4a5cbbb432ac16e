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

/// From the corners, clockwise from the top left. Each corner keeps its direction, and all four come to one distance,
/// which shrinks as the rank grows. Below rank 8 it also grows with the first corner's length over that of the corners'
/// middle, so a plane that spans a wide angle lies farther off.
std::shared_ptr<Mesh> generateMultiplePointMesh(std::span<const Vec3, 4> points, int rank);

} // namespace Kesto::MediaPositionHelper
