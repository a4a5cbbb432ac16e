/*
 * Turns pixels into rays and points back into pixels; both directions measure from the picture's
 * centre in steps of pixelAngle.
 */
#include "recipe/Camera.h"

namespace Kesto::Sample {

using glm::vec2;

namespace {

/// Video encoders take even sizes only.
int even(float size)
{
    return 2 * int(std::lround(size / 2));
}

} // namespace

// The step per pixel is an angle for a sphere, but for a flat shot a length at distance 1: a field
// of view of 90 degrees over 1000 pixels gives 2 * tan(45 degrees) / 1000 = 0.002.
Camera::Camera(const Shot& shot, int givenWidth)
    : shot(shot)
    , width(even(float(givenWidth)))
    , height(even(float(width) / shot.aspect))
    , pixelAngle((shot.isSphere() ? 2 * pi : 2 * std::tan(shot.fieldOfView * pi / 360)) / float(width))
    , axes(shot.axes())
{
}

Ray Camera::rayThrough(vec2 pixel) const
{
    const vec2 offset = (pixel - vec2(width, height) / 2.0f) * pixelAngle;
    const Vec seen = shot.isSphere() ? heading(offset.x) * std::cos(offset.y) - up * std::sin(offset.y)
                                     : normalize(Vec(offset.x, -offset.y, 1));
    return {shot.eye, axes[0] * seen.x + axes[1] * seen.y + axes[2] * seen.z};
}

float Camera::weightOfRow(int row) const
{
    return shot.isSphere() ? mix(0.2f, 1.0f, std::sin(float(row) * pixelAngle)) : 1;
}

std::optional<vec2> Camera::pixelOf(Vec point) const
{
    const Vec direction = normalize(point - shot.eye);
    const Vec seen(dot(direction, axes[0]), dot(direction, axes[1]), dot(direction, axes[2]));
    // Directions almost square to the view would divide by nearly zero below.
    if (!shot.isSphere() && seen.z < 0.1f)
        return std::nullopt;
    // Rounding may push seen.y just past 1, where asin has no value.
    const vec2 offset = shot.isSphere() ? vec2(std::atan2(seen.x, seen.z), -std::asin(clamp(seen.y, -1.0f, 1.0f)))
                                        : vec2(seen.x, -seen.y) / seen.z;
    return offset / pixelAngle + vec2(width, height) / 2.0f;
}

} // namespace Kesto::Sample
