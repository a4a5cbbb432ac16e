#include "input/modules/DaydreamControllerModule.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "input/gaze/RayPointer.h"
#include "input/gaze/Reticle.h"

namespace Kesto {

using Hand = HandController::Hand;

void DaydreamControllerModule::buildTemplate()
{
    daydreamHead = &node().addChild("Daydream Head");
    leftHand = &addHandModel(*daydreamHead, Hand::left);
    rightHand = &addHandModel(*daydreamHead, Hand::right);
    pointer = Reticle::addPointer(node(), *rightHand).node().get<RayPointer>();
    pointer->isPressedByButtons = true;
}

void DaydreamControllerModule::init()
{
    HandControllerModule::init();
    becomePrimary();
    GlobalState& state = core().globalState;
    state.viewMode = ViewMode::vr;
    state.inputType = InputType::daydream;
    post<Notify::ChangeViewMode>(ViewMode::vr);
    state.headOffsetRotation.addObserver(
        *this, [this](Vec3 offset) { daydreamHead->localRotation = fromEuler(offset); });
}

void DaydreamControllerModule::frameUpdate()
{
    const HandController& controller = *engine().ports.handController;
    for (const auto& [hand, model] : {std::pair(Hand::left, leftHand), std::pair(Hand::right, rightHand)}) {
        model->localRotation = controller.rotation(hand);
        model->setActive(controller.isConnected(hand));
    }
    pointer->rayNode = controller.isConnected(Hand::left) ? leftHand : rightHand;
    mapTouchPad();
    // A long press calls the VR panels up and Back sends one away, as on Gear VR: a headset with buttons is offered no
    // look-down, so without these no panel could be called up on it at all.
    mapButtons();
}

void DaydreamControllerModule::mapTouchPad()
{
    const HandController& controller = *engine().ports.handController;
    ControllerState::AxisControl& touch = controllerState.touch;
    const std::optional<Vec2> thumb = controller.touch();
    const bool wasTouching = touch.isActive;

    touch.isActive = thumb.has_value();
    if (thumb)
        (wasTouching ? touch.current : touch.start) = *thumb;
    touch.isPressed = controller.button(HandController::Button::touchpad).isHeld;
}

} // namespace Kesto
