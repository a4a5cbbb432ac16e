/*
 * Derives eye positions, view extents and pixel sizes from a camera's pose and screen.
 */
#include "engine/render/Viewpoint.h"

#include <glm/ext/quaternion_common.hpp>

#include <cmath>

namespace Kesto {

Vec3 Viewpoint::eyePosition(int eye) const
{
    // Eye 0 gets -0.5 and eye 1 gets 0.5, half the separation to each side.
    const float sideways = isStereo ? (float(eye) - 0.5f) * eyeSeparation : 0;
    return position + rotation * Vec3(sideways, 0, 0);
}

Vec2 Viewpoint::halfExtent() const
{
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * eyeSize().x / eyeSize().y, halfHeight};
}

Vec3 Viewpoint::toViewSpace(Vec3 worldPoint) const
{
    return glm::conjugate(rotation) * (worldPoint - position);
}

float Viewpoint::pixelSizeAt(Vec3 worldPoint) const
{
    // Depth along the view axis counts, not distance: at 60 degrees, depth 10 and 1000 pixels of
    // height, a pixel covers about 0.0115.
    return std::abs(toViewSpace(worldPoint).z) * 2 * halfExtent().y / screenSize.y;
}

} // namespace Kesto
