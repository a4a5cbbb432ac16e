#include "input/modules/GearVRControllerModule.h"

#include "bus/FlowMessages.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/render/Camera.h"
#include "input/DeviceRegistry.h"

namespace Kesto {

using namespace Notify;
using Hand = HandController::Hand;

void GearVRControllerModule::buildTemplate()
{
    leftHandController = &addHandModel(node(), Hand::left);
    rightHandController = &addHandModel(node(), Hand::right);
}

void GearVRControllerModule::init()
{
    HandControllerModule::init();
    leftHandController->setActive(false);
    rightHandController->setActive(false);
    addHandler(&GearVRControllerModule::handleSceneDidChange);
}

void GearVRControllerModule::frameUpdate()
{
    const HandController& controller = *engine().ports.handController;
    node().localRotation = fromEuler(core().globalState.headOffsetRotation);
    leftHandController->localRotation = controller.rotation(Hand::left);
    rightHandController->localRotation = controller.rotation(Hand::right);
    mapButtons();

    const Node& rayNode = connectedHand ? *connectedHand : Camera::main()->node();
    setPointerState({rayNode.worldPosition(), rayNode.forward()}, PointerState::free);
    if (focus.isDue())
        focus.report(controllerState.raycastHit);
}

void GearVRControllerModule::handleSceneDidChange(SceneDidChange& note)
{
    // Each location's first stop comes with no scene before it; the poll that the first of them starts runs on.
    if (!note.fromScene && !poll.isRunning())
        poll = startRoutine(pollConnection());
}

Routine GearVRControllerModule::pollConnection()
{
    const HandController& controller = *engine().ports.handController;
    while (true) {
        co_await seconds(1);
        if (controller.isConnected(Hand::right))
            setConnection(rightHandController);
        else
            setConnection(controller.isConnected(Hand::left) ? leftHandController : nullptr);
    }
}

void GearVRControllerModule::setConnection(Node* hand)
{
    // A remote that passes to the other hand while connected hands the ray over too, as a new connection does: else the
    // beam and the reticle would still follow the hand that let go, while choices came from the hand that holds it.
    if (std::exchange(connectedHand, hand) == hand)
        return;
    if (hand)
        controllerHand = hand == leftHandController ? ControllerHand::left : ControllerHand::right;

    DeviceRegistry& registry = *core().deviceRegistry;
    registry.primaryInputModule = hand ? this : registry.headModule;
    post<UpdateRayTransform>(hand);
    leftHandController->setActive(controllerHand == ControllerHand::left);
    rightHandController->setActive(controllerHand == ControllerHand::right);
}

} // namespace Kesto
