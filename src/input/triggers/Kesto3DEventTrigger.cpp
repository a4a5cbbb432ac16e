/*
 * Observes the primary input module while enabled and turns its pointer states into events of this
 * trigger. Two observations are nested: the registry's supplies the module, and the module's
 * supplies the states.
 */
#include "input/triggers/Kesto3DEventTrigger.h"

#include "core/Core.h"
#include "input/DeviceRegistry.h"

namespace Kesto {

void Kesto3DEventTrigger::onEnable()
{
    if (DeviceRegistry* registry = core().deviceRegistry) {
        registry->primaryInputModule.initObserver(
            registryObservation, [this](IControllerModule* module) { registerModule(module); });
    }
}

void Kesto3DEventTrigger::onDisable()
{
    // The registry goes first, so it can hand over no new module after the current one is let go.
    registryObservation.dropCallbacks();
    registerModule(nullptr);
}

void Kesto3DEventTrigger::registerModule(IControllerModule* module)
{
    // The former module is dropped even when the new one is null, so at most one is observed.
    moduleObservation.dropCallbacks();
    if (!module)
        return;
    ControllerState& device = module->controllerState;
    device.pointerState.addObserver(
        moduleObservation, [this, &device](PointerState state) { handlePrimaryPointerState(device, state); });
}

void Kesto3DEventTrigger::handlePrimaryPointerState(const ControllerState& device, PointerState state) const
{
    // A state that arrives while the ray is on another node is ignored, and is not replayed later.
    if (device.raycastHit.value().node() != &node())
        return;
    switch (state) {
    case PointerState::free:
        return invoke(PointerEventType::up);
    case PointerState::focused:
        return invoke(PointerEventType::enter);
    case PointerState::attached:
        return invoke(PointerEventType::drag);
    case PointerState::triggered:
        return invoke(PointerEventType::click);
    case PointerState::undefined:
        return;
    }
}

} // namespace Kesto
