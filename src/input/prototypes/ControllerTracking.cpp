/*
 * Turns its node by the global head offset on each update, and places both hand nodes at fixed
 * offsets from it.
 */
#include "input/prototypes/ControllerTracking.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ports/HandController.h"
#include "input/Tracking.h"

namespace Kesto {

void ControllerTracking::update()
{
    node().localRotation = fromEuler(core().globalState.headOffsetRotation);

    // Yaw alone turns the offsets, so looking up or down does not swing the hands away.
    const Quat yaw = fromEuler({0, isEditor() ? rotationY : eyeAngles().y, 0});
    leftHand.localPosition = yaw * leftFromHead;
    rightHand.localPosition = yaw * rightFromHead;

    const HandController& controller = *engine().ports.handController;
    leftHand.localRotation = controller.rotation(HandController::Hand::left);
    rightHand.localRotation = controller.rotation(HandController::Hand::right);
}

} // namespace Kesto
