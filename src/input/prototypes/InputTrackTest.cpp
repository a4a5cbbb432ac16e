/*
 * Adds an offset, gathered from touch gestures, to the eye angles read on each update. The sum
 * goes to two nodes, pitch and yaw to one and roll to the other, so a drag never changes the roll.
 */
#include "input/prototypes/InputTrackTest.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/events/Input.h"
#include "engine/ports/XrSystem.h"
#include "input/Tracking.h"

#include <algorithm>

namespace Kesto {

namespace {

constexpr float degreesPerPixel = 0.2f;
constexpr float steepestPitch = 45;

} // namespace

void InputTrackTest::start()
{
    startRoutine(trackWithoutStereo());
    engine().input().touch.gesture.connect(*this, [this](const std::vector<Finger>& fingers) {
        if (isLive())
            pan(fingers.front().delta);
    });
}

Routine InputTrackTest::trackWithoutStereo()
{
    XrSystem& xr = *engine().ports.xr;
    xr.loadDevice("None");
    co_await nextFrame();
    xr.setEnabled(false);
    co_await seconds(0.2f);
    xr.loadDevice("Cardboard");
}

void InputTrackTest::pan(Vec2 pixels)
{
    const Vec2 degrees = levelledMovement(pixels) * degreesPerPixel;
    // Axes cross over: movement in y changes pitch and movement in x changes yaw. 50 levelled
    // pixels in x take 10 degrees off the yaw. The clamp holds the touch part of the pitch alone,
    // not its sum with the head's.
    offset = {std::clamp(offset.x - degrees.y, -steepestPitch, steepestPitch), offset.y - degrees.x};
}

void InputTrackTest::update()
{
    const Vec3 eye = eyeAngles();
    head.localRotation = fromEuler({Vec2(eye) + offset, 0});
    camera.localRotation = fromEuler({0, 0, eye.z});
}

} // namespace Kesto
