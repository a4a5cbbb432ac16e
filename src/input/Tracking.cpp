/*
 * Reads the eye's rotation and the device's facts afresh from the engine's ports.
 */
#include "input/Tracking.h"

#include "engine/Engine.h"
#include "engine/ports/Device.h"
#include "engine/ports/XrSystem.h"

namespace Kesto {

Vec3 eyeAngles()
{
    return toEuler(engine().ports.xr->eyeRotation());
}

Vec2 levelledMovement(Vec2 onScreen)
{
    // Pitch and yaw are left out, so the movement stays in its plane.
    return fromEuler({0, 0, eyeAngles().z}) * Vec3(onScreen, 0);
}

bool isEditor()
{
    return engine().ports.device->facts.isEditor();
}

} // namespace Kesto
