#pragma once

#include "engine/Signal.h"
#include "engine/events/PointerEvent.h"
#include "engine/ui/Layout.h"

namespace Kesto {

class RectTransform;

/// Moves a child of its node by drag, fling and wheel, and pulls it back when it goes past an end. The node is the
/// viewport: give it a Mask, and a graphic or HitArea to catch the pointers. Code may move or tween the content's
/// anchored position as well. It keeps real time.
class ScrollView final : public Layout, public DragReceiver, public WheelReceiver {
public:
    enum class Axis : std::uint8_t { horizontal, vertical };

    explicit ScrollView(Axis axis = Axis::vertical)
        : axis(axis)
    {
    }

    Axis axis;
    Handle<RectTransform> content;
    /// Of the content, in units a second: y is positive while a list scrolls towards its end.
    Vec2 velocity;

    /// Once in each frame in which the content has moved, for whatever reason; with `normalizedPosition()`.
    Signal<float> valueChanged;

    /// Adds a child that starts at the top or the left and spans the viewport across, and makes it the content.
    RectTransform& addContent();

    bool isDragging() const { return drag.has_value(); }
    /// Units scrolled from the top or the left, and the most that can be.
    float position() const;
    float maxPosition() const;
    /// From 0 at the top or the left to 1 at the other end, and beyond while it is overstretched.
    float normalizedPosition() const;
    /// How many steps of the wheel towards the end the event means for this axis.
    float stepsOf(const PointerEvent&) const;
    /// Jumps there, within the ends, and stops.
    void scrollTo(float position);

    // A child that takes pointer events itself may pass on any of these, such as a down for the beginning. Hearing
    // one twice does no harm, and a drag ends with its press even if nobody says so.
    void onBeginDrag(const PointerEvent&) override;
    void onDrag(const PointerEvent&) override;
    void onEndDrag(const PointerEvent&) override;

    bool acceptsDrag(const PointerEvent&) const override;
    void onPossibleDrag(const PointerEvent&) override { velocity = Vec2(0); }
    void onWheel(const PointerEvent&) override;
    void layOut() override;

private:
    struct Drag {
        Lifetime press;
        float pointerStart;
        float contentStart;
    };

    void onDisable() override;

    int index() const { return axis == Axis::horizontal ? 0 : 1; }
    /// The sign of the content's movement as `position` grows.
    float forward() const { return axis == Axis::horizontal ? -1 : 1; }
    float& offset() const;
    float overshoot() const;
    void coast(float seconds);

    std::optional<Drag> drag;
    std::optional<float> lastOffset;
    std::uint64_t lastFrame = 0;
};

} // namespace Kesto
