/*
 * Scrolls by changing one coordinate of the content's anchored position, through `offset`. Drag
 * and wheel events write it directly; once a frame `layOut` either measures the speed of a drag or
 * lets `coast` carry on the fling or the spring back, then reports a change. `position` grows
 * towards the end on both axes, while the offset falls on the horizontal one, so `forward`
 * converts between them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/RectTransform.h"
#include "engine/events/Dispatch.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

// Rates are per second, of an exponential decay.
constexpr float frictionRate = 2;
constexpr float springRate = 16;
constexpr float velocitySmoothingRate = 20;
constexpr float restingSpeed = 1;
constexpr float restingDistance = 0.1f;
constexpr float unitsPerWheelStep = 48;

/// How far the content follows a pull past its end: less and less, and never by the whole viewport.
float resisted(float pull, float viewport)
{
    // A pull of 400 in a viewport of 400 moves the content 220 / 1.55, about 142.
    constexpr float give = 0.55f;
    return viewport > 0 ? pull * give / (std::abs(pull) * give / viewport + 1) : 0;
}

} // namespace

RectTransform& ScrollView::addContent()
{
    RectTransform& rect = node().addChild("Content").rect();
    rect.anchorMin = axis == Axis::horizontal ? Vec2(0, 0) : Vec2(0, 1);
    rect.anchorMax = axis == Axis::horizontal ? Vec2(0, 1) : Vec2(1, 1);
    rect.pivot = {0, 1};
    content = rect;
    return rect;
}

float ScrollView::position() const
{
    if (!content)
        return 0;
    const Rect view = content->parentBounds();
    const Rect own = content->bounds();
    const Vec2 origin = content->pivotInParent();
    return axis == Axis::horizontal ? view.min.x - (origin.x + own.min.x) : origin.y + own.max.y - view.max.y;
}

float ScrollView::maxPosition() const
{
    return content ? std::max(0.0f, (content->size() - content->parentBounds().size())[index()]) : 0;
}

float ScrollView::normalizedPosition() const
{
    return maxPosition() > 0 ? position() / maxPosition() : 0;
}

float ScrollView::stepsOf(const PointerEvent& event) const
{
    return axis == Axis::horizontal && event.wheel.x != 0 ? event.wheel.x : -event.wheel.y;
}

void ScrollView::scrollTo(float target)
{
    velocity = Vec2(0);
    if (content)
        offset() += (std::clamp(target, 0.0f, maxPosition()) - position()) * forward();
}

void ScrollView::onBeginDrag(const PointerEvent& event)
{
    // Makes repeats harmless: `onDrag` calls this each time, and a second pointer cannot take
    // over.
    if (drag || !content || !isLive())
        return;
    if (const auto point = pointIn(node(), event.aim)) {
        drag = {event.press, (*point)[index()], offset()};
        velocity = Vec2(0);
    }
}

void ScrollView::onDrag(const PointerEvent& event)
{
    onBeginDrag(event);
    const auto point = pointIn(node(), event.aim);
    if (!drag || drag->press != event.press || !content || !point)
        return;

    // Reckoned from the start of the drag, not from the last event, so that resistance is not
    // applied twice. The content is first put where the pointer would have it, for `overshoot` to
    // measure.
    offset() = drag->contentStart + (*point)[index()] - drag->pointerStart;
    const float pull = overshoot();
    offset() += resisted(pull, content->parentBounds().size()[index()]) - pull;
}

void ScrollView::onEndDrag(const PointerEvent& event)
{
    if (drag && drag->press == event.press)
        drag.reset();
}

bool ScrollView::acceptsDrag(const PointerEvent& event) const
{
    const auto from = pointIn(node(), event.pressAim);
    const auto to = pointIn(node(), event.aim);
    if (!event.isDragging || drag || !from || !to)
        return true;
    // A drag across the axis is meant for a view around this one, if there is any.
    const Vec2 travel = glm::abs(*to - *from);
    // A vertical view refuses travel of (30, 10) if a receiver is found above it.
    return travel[index()] >= travel[1 - index()] || !findReceiver<DragReceiver>(node().parent(), event);
}

void ScrollView::onWheel(const PointerEvent& event)
{
    if (maxPosition() > 0)
        scrollTo(position() + stepsOf(event) * unitsPerWheelStep);
    else
        send(node().parent(), &WheelReceiver::onWheel, event);
}

void ScrollView::layOut()
{
    const Time& time = engine().time;
    // A list may already have called this in the same frame; a second pass would coast twice.
    if (!content || std::exchange(lastFrame, time.frame) == time.frame)
        return;

    // The offset as the last layout left it, so wheel steps and moves by other code count as
    // changes too.
    const float previous = lastOffset.value_or(offset());
    if (drag && !drag->press.isAlive())
        drag.reset();
    if (!drag) {
        coast(time.realDelta);
    } else if (time.realDelta > 0) {
        const float speed = (offset() - previous) / time.realDelta;
        // The old velocity keeps a share that depends on time, not on frames: after 0.05 seconds,
        // exp(-1) or 37%. The result is the fling's speed on release.
        velocity[index()] = std::lerp(speed, velocity[index()], std::exp(-velocitySmoothingRate * time.realDelta));
    }

    lastOffset = offset();
    if (offset() != previous)
        valueChanged.emit(normalizedPosition());
}

void ScrollView::onDisable()
{
    drag.reset();
    // Without an old offset, moves made while disabled are not reported later.
    lastOffset.reset();
    velocity = Vec2(0);
}

float& ScrollView::offset() const
{
    return content->anchoredPosition[index()];
}

/// How far the content's offset is past the nearest one that is within the ends.
float ScrollView::overshoot() const
{
    const float current = position();
    return (current - std::clamp(current, 0.0f, maxPosition())) * forward();
}

void ScrollView::coast(float seconds)
{
    float& speed = velocity[index()];
    const float stretch = overshoot();
    if (std::abs(stretch) > restingDistance) {
        // A critically damped spring, solved exactly so that a long frame cannot throw it.
        const float push = speed + springRate * stretch;
        const float decay = std::exp(-springRate * seconds);
        // From rest 10 units out, 1/16 of a second gives a push of 160 and leaves 20 * 0.37, about
        // 7.4.
        const float remaining = (stretch + push * seconds) * decay;
        const bool hasArrived = std::abs(remaining) <= restingDistance;
        offset() += (hasArrived ? 0 : remaining) - stretch;
        speed = hasArrived ? 0 : (speed - springRate * push * seconds) * decay;
    } else if (std::abs(speed) > restingSpeed) {
        const float decay = std::exp(-frictionRate * seconds);
        // The decaying speed summed over the time: 1000 units a second run about 500 units in all.
        offset() += speed * (1 - decay) / frictionRate;
        speed *= decay;
    } else {
        speed = 0;
    }
}

} // namespace Kesto
