/*
 * Turns finger events into pointer state, touch values and panning. The handlers are connected
 * while the module is enabled, and most pass over fingers that are on the UI or not alone. A drag
 * runs through down, set and up, which share `touch`; a tap plays a one-frame press. Panning
 * changes only the global head offset, and the head module moves the camera after it.
 */
#include "input/modules/ScreenControllerModule.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/events/Input.h"
#include "input/Tracking.h"
#include "kernel/VLogger.h"

#include <algorithm>

namespace Kesto {

using namespace Notify;

namespace {

constexpr float degreesPerPixel = 0.1f;
constexpr float steepestPitch = 85;

bool isSoleFingerOnScene(const Finger& finger)
{
    return !finger.isOverUi && engine().input().touch.fingerCount() <= 1;
}

/// Near a pole the view moves only if that takes it back towards the horizon.
bool mayPan(float pitch, float tilt)
{
    // Here the pitch is an angle from 0 to 360, so the second band, 270 to 300, is -90 to -60.
    if (pitch > 60 && pitch < 90)
        return tilt < 0;
    if (pitch > 270 && pitch < 300)
        return tilt > 0;
    return true;
}

void pan(Vec2 pixels)
{
    GlobalState& state = core().globalState;
    const Vec2 degrees = levelledMovement(pixels) * degreesPerPixel;
    // A refused tilt drops the whole movement, its sideways part included.
    if (!mayPan(state.headOrientationHF.value().x, degrees.y))
        return;

    // The view trails the offset, so a quick drag would be over the pole before the view came near it.
    const Vec3 offset = state.headOffsetRotation;
    // This is the pitch that the view is heading for, as a signed angle: 350 becomes -10.
    const float pitch = deltaDegrees(0, eyeAngles().x + offset.x);
    // At a pitch of 80 a tilt of 10 is cut to 5. Both bounds take in 0, so a head already tilted
    // to 90 is not forced back: further tilt becomes 0, and tilt towards the horizon passes.
    const float tilt =
        std::clamp(degrees.y, std::min(0.0f, -steepestPitch - pitch), std::max(0.0f, steepestPitch - pitch));
    state.headOffsetRotation = offset + Vec3(tilt, -degrees.x, 0);
}

AxisDirection directionOf(Vec2 swipe)
{
    using enum AxisDirection;
    // About the sine of 22.5 degrees, which gives the eight directions nearly equal sectors. A
    // unit swipe of (0.3, 0.95) is up, while (0.5, 0.87) is up and right.
    constexpr float slant = 0.38f;
    const Vec2 unit = normalized(swipe);
    if (std::abs(unit.x) < slant)
        return unit.y < -slant ? down : up;
    if (std::abs(unit.y) < slant)
        return unit.x < -slant ? left : right;
    if (unit.x < 0)
        return unit.y < 0 ? downLeft : upLeft;
    return unit.y < 0 ? downRight : upRight;
}

} // namespace

void ScreenControllerModule::init()
{
    ControllerModule::init();
    addHandler(&ScreenControllerModule::handleViewModeChanged);
    addHandler<ChangePanMode>([this](ChangePanMode& note) { isPanning = note.isPanning; });
    becomePrimary();
}

void ScreenControllerModule::onEnable()
{
    TouchScreen& screen = engine().input().touch;
    screen.fingerDown.connect(subscriptions, std::bind_front(&ScreenControllerModule::onFingerDown, this));
    screen.fingerSet.connect(subscriptions, std::bind_front(&ScreenControllerModule::onFingerSet, this));
    screen.fingerUp.connect(subscriptions, std::bind_front(&ScreenControllerModule::onFingerUp, this));
    screen.fingerTap.connect(subscriptions, std::bind_front(&ScreenControllerModule::onFingerTap, this));
    screen.fingerSwipe.connect(subscriptions, std::bind_front(&ScreenControllerModule::onFingerSwipe, this));
    screen.gesture.connect(subscriptions, std::bind_front(&ScreenControllerModule::onGesture, this));
}

void ScreenControllerModule::onDisable()
{
    // Dropped here because `onEnable` connects anew; a module enabled twice would otherwise handle
    // each event twice.
    subscriptions.dropCallbacks();
}

void ScreenControllerModule::handleViewModeChanged(ChangeViewMode& note)
{
    if (note.viewMode == ViewMode::vr) {
        post<UnregisterDevice>(this);
    } else if (note.viewMode == ViewMode::phone) {
        becomePrimary();
        post<RegisterDevice>(this);
    }
}

void ScreenControllerModule::onFingerDown(const Finger& finger)
{
    if (finger.isOverUi)
        return;
    touch.isActive = true;
    touch.start = finger.position;
    VLogger::trace(LogCategory::input, "Screen Touch Down");
    VLogger::trace(LogCategory::input, "Screen Touch Down {0}", finger.position);
}

void ScreenControllerModule::onFingerSet(const Finger& finger)
{
    if (!isSoleFingerOnScene(finger))
        return;
    // Once the ray has hit something, the drag keeps that first hit and is not cast again; until
    // then each call tries anew.
    if (controllerState.pointerState != PointerState::attached)
        setPointerState(finger.ray(), PointerState::attached);
    touch.isMultiInput = false;
    touch.current = finger.position;
    VLogger::trace(LogCategory::input, "Screen Touch Set {0}", finger.position);
    if (isPanning)
        pan(finger.delta);
    VLogger::trace(LogCategory::input, "Screen Touch Set");
}

// `onFingerDown` stores a start only for fingers off the UI, so a matching start position marks
// the finger whose drag began on the scene.
void ScreenControllerModule::onFingerUp(const Finger& finger)
{
    // A drag that began on the scene and ends over a button must let go all the same.
    if (finger.isOverUi && !(touch.isActive && touch.start.value() == finger.startPosition))
        return;
    setPointerState(finger.ray(), PointerState::free);
    touch.isMultiInput = false;
    touch.end = finger.position;
    touch.isActive = false;
    VLogger::trace(LogCategory::input, "Screen Touch Up {0}", finger.position);
}

void ScreenControllerModule::onFingerTap(const Finger& finger)
{
    if (!isSoleFingerOnScene(finger))
        return;
    startRoutine(press(finger.ray()));
    VLogger::trace(LogCategory::input, "Screen Touch Tap");
}

// The ray is taken by value because it is read again a frame later, when a reference to the
// caller's temporary would be dangling.
Routine ScreenControllerModule::press(Ray ray)
{
    setPointerState(ray, PointerState::triggered);
    touch.isPressed = true;
    // The press lasts until the next frame, so that code which polls the state has a chance to see
    // it.
    co_await nextFrame();
    touch.isPressed = false;
    setPointerState(ray, PointerState::free);
}

void ScreenControllerModule::onFingerSwipe(const Finger& finger)
{
    if (!isSoleFingerOnScene(finger))
        return;
    // The end comes from `onFingerUp`, so the up event must precede the swipe; otherwise the end
    // of an earlier touch would be measured.
    touch.direction = directionOf(touch.end.value() - touch.start.value());
    VLogger::trace(LogCategory::input, "Screen Touch Swipe : {0}", touch.direction.value());
    // The direction is cleared before the handler returns, so it must be picked up as it is set;
    // polling later finds it undefined.
    touch.direction = AxisDirection::undefined;
    touch.current = finger.position;
}

void ScreenControllerModule::onGesture(const std::vector<Finger>& fingers)
{
    if (fingers.size() != 2 || std::ranges::any_of(fingers, &Finger::isOverUi))
        return;
    // While this flag is set, `current` holds a difference between two fingers and not a screen
    // position. `onFingerSet` clears the flag before it stores a position again.
    touch.isMultiInput = true;
    touch.current = normalized(fingers[0].position) - normalized(fingers[1].position);
}

} // namespace Kesto
