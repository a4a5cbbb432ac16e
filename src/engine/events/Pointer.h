#pragma once

#include "engine/events/PointerEvent.h"

#include <vector>

namespace Kesto {

/// Turns the movements of one finger, gaze or hand controller into pointer events. Whoever owns it aims it every
/// frame, also while it rests, since the scene moves beneath it. Destroying it sends nothing: `withdraw` it first.
class Pointer {
public:
    Raycasters raycasters;

    /// Sends exit, enter and drag events as due.
    void aim(const Aim&);
    /// Goes down and up where it was last aimed.
    void press();
    void release();
    /// Ends a press without a click, and exits whatever the pointer is over.
    void withdraw();

    const PointerHit& hit() const { return event.hit; }
    bool isPressed() const { return event.press.isAlive(); }
    /// Whether what it is over would take a press or a drag.
    bool isOverInteractive() const;
    /// For events that the owner sends itself.
    const PointerEvent& currentEvent() const { return event; }

private:
    void updateHover();
    bool hasLeftPressPoint() const;
    void beginDrag();

    PointerEvent event;
    Owner pressOwner;
    /// Innermost first.
    std::vector<Handle<Node>> hovered;
    PointerHit pressHit;
    Handle<Node> pressed;
    Handle<Node> dragged;
    bool mayClick = false;
};

} // namespace Kesto
