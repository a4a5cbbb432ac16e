/*
 * Holds what the device modules have in common: focus reports, the pointer state and an orderly
 * end. A module's `update` does nothing until `init` has run, and `deinit` removes its handlers
 * before the node goes.
 */
#include "input/modules/ControllerModule.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/events/Input.h"
#include "input/DeviceRegistry.h"

namespace Kesto {

bool FocusPoll::isDue() const
{
    return engine().time.now - lastRaycastTime >= interval;
}

void FocusPoll::report(const RaycastHit& hit)
{
    // The test of `hit` matters: a miss while nothing is focused would otherwise count as
    // unchanged, and the poll would stay due in every frame instead of waiting.
    if (hit && hit.collider == currentTarget)
        return;
    lastRaycastTime = engine().time.now;
    if (const auto previous = std::exchange(currentTarget, hit.collider))
        post<Notify::UnfocusObject>(&previous->node(), isController);
    if (hit)
        post<Notify::FocusObject>(hit.node(), isController);
}

void ControllerModule::deinit()
{
    // The node lasts to the end of the frame, and the core may not.
    notifierMap.clear();
    node().setActive(false);
    dropCallbacks();
    node().destroy();
}

void ControllerModule::setPointerState(const Ray& ray, PointerState state)
{
    if (const RaycastHit hit = raycast(ray)) {
        controllerState.raycastHit = hit;
        controllerState.pointerState = state;
    }
}

void ControllerModule::becomePrimary()
{
    core().deviceRegistry->primaryInputModule = this;
}

void ControllerModule::update()
{
    if (isInitialized)
        frameUpdate();
}

void setTouchReachesWorld(bool reaches)
{
    engine().input().touch.raycasters = {.worldGraphics = reaches, .physics = reaches};
}

} // namespace Kesto
