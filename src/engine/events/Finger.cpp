/*
 * Finger measurements that depend on the canvas scale or the main camera.
 */
#include "engine/events/Finger.h"

#include "engine/events/Aim.h"
#include "engine/ui/Canvas.h"

namespace Kesto {

bool Finger::exceedsSlop(Vec2 pixels)
{
    constexpr float slopUnits = 8;
    // At 2 pixels per unit, a movement of 16 pixels still counts as staying put.
    return glm::length(pixels) > slopUnits * Canvas::pixelsPerUnit();
}

Ray Finger::ray() const
{
    return Aim::atScreen(position).ray;
}

} // namespace Kesto
