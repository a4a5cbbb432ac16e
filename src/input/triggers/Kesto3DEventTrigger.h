#pragma once

#include "engine/events/EventTrigger.h"
#include "input/IControllerModule.h"

namespace Kesto {

/// An event trigger for a node with a collider, driven by the primary input module while its ray is on that collider:
/// free is an up, focused an enter, attached a drag and triggered a click, each with an empty event.
/// The downs, ups and clicks of pointers are swallowed, so a dwell of the gaze does not click it.
class Kesto3DEventTrigger final : public EventTrigger {
public:
    void onPointerDown(const PointerEvent&) override {}
    void onPointerUp(const PointerEvent&) override {}
    void onPointerClick(const PointerEvent&) override {}

private:
    void onEnable() override;
    void onDisable() override;

    void registerModule(IControllerModule*);
    void handlePrimaryPointerState(const ControllerState&, PointerState) const;

    Owner registryObservation;
    Owner moduleObservation;
};

} // namespace Kesto
