#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/events/PointerEvent.h"

namespace Kesto {

/// A control that knows whether a pointer holds it down, and whose subclasses may hear hovering too. It has no looks of
/// its own: it is hit through the graphics or colliders on and below its node. An override of a pointer event calls
/// the one here.
class Selectable : public Component, public HoverReceiver, public PressReceiver {
public:
    /// When off it still catches presses, and does nothing with them.
    bool interactable = true;

    /// For press feedback. Every `true` is followed by a `false`, also when the control is hidden while it is held.
    Signal<bool> pressedChanged;

    /// Whether it is live, and both it and the canvas groups above it are interactable.
    bool isInteractable() const;
    bool isPressed() const { return pressed; }

    void onPointerDown(const PointerEvent&) override { setPressed(isInteractable()); }
    void onPointerUp(const PointerEvent&) override { setPressed(false); }

protected:
    void onDisable() override;

private:
    void setPressed(bool);

    bool pressed = false;
};

} // namespace Kesto
