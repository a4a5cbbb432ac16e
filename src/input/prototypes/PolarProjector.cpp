/*
 * Adds a cursor child at the start, then places it on each update from the public radius and
 * angles.
 */
#include "input/prototypes/PolarProjector.h"

#include "engine/Node.h"

#include <cmath>

namespace Kesto {

void PolarProjector::start()
{
    cursor = &node().addChild("Cursor");
    cursorTemplate(*cursor);
}

void PolarProjector::update()
{
    // The share of the radius left in the horizontal plane, 1 at elevation 0.
    const float level = std::cos(elevation);
    cursor->localPosition = radius * Vec3(level * std::cos(azimuth), std::sin(elevation), level * std::sin(azimuth));
}

} // namespace Kesto
