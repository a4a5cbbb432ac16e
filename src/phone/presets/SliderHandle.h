#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/events/PointerEvent.h"

namespace Kesto {

/// Tells a template when its node is taken hold of, and when it starts to be dragged.
class SliderHandle final : public Component, public PressReceiver, public DragReceiver {
public:
    Signal<> pointerDown;
    Signal<> dragBegin;

    void onPointerDown(const PointerEvent&) override { pointerDown.emit(); }
    void onBeginDrag(const PointerEvent&) override { dragBegin.emit(); }
};

} // namespace Kesto
