#pragma once

#include "engine/events/Aim.h"

namespace Kesto {

struct PointerEvent {
    Aim aim;
    /// Where the press began.
    Aim pressAim;
    PointerHit hit;
    /// Alive from the pointer's down until after its up, click and end of drag; equal within one press.
    Lifetime press;
    /// Whether the pointer has moved far enough during this press for a drag.
    bool isDragging = false;
    /// Steps of the wheel; positive y is away from the user.
    Vec2 wheel;

    /// Pixels; zero for a pointer that is only a ray.
    Vec2 position() const { return aim.screenPosition.value_or(Vec2(0)); }
    Vec2 pressPosition() const { return pressAim.screenPosition.value_or(Vec2(0)); }
};

// A component derives from the receivers below to hear pointers. An event goes to the node that was hit or, failing
// that, to its first ancestor with a live receiver of that kind; there every such receiver gets it.

/// The exception to that rule: every node from the one hit upwards is entered, and stays so while the pointer is over
/// it or anything below it.
class HoverReceiver {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

protected:
    ~HoverReceiver() = default;
};

/// The node that gets the down gets the up, wherever the pointer is by then. A click follows the up if the pointer is
/// still over the node, unless another node took a drag from the press or a finger dragged across the world.
class PressReceiver {
public:
    virtual bool acceptsPress() const { return true; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}

protected:
    ~PressReceiver() = default;
};

class DragReceiver {
public:
    /// Asked as the pointer goes down, and again as it starts to move; a refusal leaves the drag to an ancestor.
    virtual bool acceptsDrag(const PointerEvent&) const { return true; }
    /// The pointer went down, and a drag may follow.
    virtual void onPossibleDrag(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

protected:
    ~DragReceiver() = default;
};

class WheelReceiver {
public:
    virtual void onWheel(const PointerEvent&) = 0;

protected:
    ~WheelReceiver() = default;
};

} // namespace Kesto
