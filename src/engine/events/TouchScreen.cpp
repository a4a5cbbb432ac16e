/*
 * Keeps one Pointer for each finger on the screen and reports the finger's own progress through
 * signals. A move only stores the new position and adds to the delta; finishFrame then aims every
 * pointer once and reports the result, so several moves in a frame become one. Down and up do not
 * wait for that: they aim and report from within handle. Wheel steps bypass the touches and go to
 * whatever lies under the wheel's position.
 */
#include "engine/events/TouchScreen.h"

#include "engine/events/Dispatch.h"
#include "engine/events/Pointer.h"
#include "engine/ports/InputEvent.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Kesto {

namespace {

constexpr double longestTapSeconds = 0.35;
constexpr float shortestSwipeUnits = 50;

template<typename Argument>
void report(const Signal<const Argument&>& signal, const Argument& argument)
{
    engine().guarded([&] { signal.emit(argument); });
}

} // namespace

struct TouchScreen::Touch {
    Finger finger;
    Pointer pointer;
    double startTime = 0;
    bool startedOverUi = false;
    bool hasStrayed = false;
    bool wasSet = false;
};

TouchScreen::TouchScreen() = default;
TouchScreen::~TouchScreen() = default;

void TouchScreen::handle(const FingerEvent& event)
{
    const auto touch = std::ranges::find(touches, event.finger, [](const Touch& each) { return each.finger.id; });
    if (touch == touches.end()) {
        if (event.phase == FingerEvent::Phase::down)
            begin(event);
        return;
    }

    Finger& finger = touch->finger;
    // Adds up until the next fingerSet: moves from 100 to 104 to 110 within one frame give a delta
    // of 10.
    finger.delta += event.position - std::exchange(finger.position, event.position);
    // Once set it stays, so a finger that wanders off and returns is no tap.
    touch->hasStrayed |= Finger::exceedsSlop(finger.position - finger.startPosition);
    if (event.phase == FingerEvent::Phase::up) {
        end(*touch);
        touches.erase(touch);
    }
}

void TouchScreen::handle(const WheelEvent& wheel)
{
    PointerEvent event{.aim = Aim::atScreen(wheel.position), .wheel = wheel.steps};
    event.hit = pick(event.aim, raycasters);
    send(event.hit.node.get(), &WheelReceiver::onWheel, event);
}

void TouchScreen::finishFrame()
{
    std::vector<Finger> fingers;
    for (Touch& touch : touches) {
        aim(touch);
        // Copied before reportSet clears the delta, so gesture still carries this frame's
        // movement.
        fingers.push_back(touch.finger);
        reportSet(touch);
    }
    if (!fingers.empty())
        report(gesture, fingers);
}

void TouchScreen::begin(const FingerEvent& event)
{
    Touch& touch = touches.emplace_back();
    touch.finger = {.id = event.finger, .position = event.position, .startPosition = event.position};
    touch.startTime = engine().time.realNow;
    // Must precede press, which goes down where the pointer was last aimed.
    aim(touch);
    touch.startedOverUi = touch.finger.isOverUi;
    touch.pointer.press();
    report(fingerDown, touch.finger);
}

void TouchScreen::aim(Touch& touch)
{
    touch.pointer.raycasters = raycasters;
    touch.pointer.aim(Aim::atScreen(touch.finger.position));
    touch.finger.isOverUi = touch.startedOverUi || touch.pointer.hit().isOnScreenCanvas();
}

void TouchScreen::reportSet(Touch& touch)
{
    report(fingerSet, touch.finger);
    touch.finger.delta = Vec2(0);
    touch.wasSet = true;
}

void TouchScreen::end(Touch& touch)
{
    const Finger& finger = touch.finger;
    aim(touch);
    // A finger that lifts before its first finishFrame still gets its one set, and movement since
    // the last one is not lost.
    if (!touch.wasSet || finger.delta != Vec2(0))
        reportSet(touch);
    touch.pointer.release();
    touch.pointer.withdraw();
    report(fingerUp, finger);

    if (engine().time.realNow - touch.startTime >= longestTapSeconds)
        return;
    // A finger that strayed but fell short of a swipe is reported as neither.
    if (!touch.hasStrayed)
        report(fingerTap, finger);
    else if (glm::distance(finger.position, finger.startPosition) >= shortestSwipeUnits * Canvas::pixelsPerUnit())
        report(fingerSwipe, finger);
}

} // namespace Kesto
