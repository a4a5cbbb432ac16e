#pragma once

#include "engine/Math.h"

namespace Kesto {

/// The Euler angles of the tracked eye.
Vec3 eyeAngles();

/// A movement on the screen, turned by the device's roll: x along the horizon, however the phone is held.
Vec2 levelledMovement(Vec2 onScreen);

/// Whether the app stands for the editor, where keys replace the head and the buttons.
bool isEditor();

} // namespace Kesto
