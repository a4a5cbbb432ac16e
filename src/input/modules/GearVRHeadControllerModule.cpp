#include "input/modules/GearVRHeadControllerModule.h"

#include "bus/FlowMessages.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/events/Input.h"
#include "engine/ports/HandController.h"
#include "engine/render/Camera.h"
#include "input/Tracking.h"
#include "input/gaze/RayPointer.h"
#include "input/gaze/Reticle.h"

namespace Kesto {

using namespace Notify;

void GearVRHeadControllerModule::buildTemplate()
{
    HeadControllerModule::buildTemplate();
    reticle = &Reticle::addPointer(node(), camera->node());
    pointer = reticle->node().get<RayPointer>();
    pointer->isPressedByButtons = true;
}

void GearVRHeadControllerModule::init()
{
    HeadControllerModule::init();
    // The first stop's elements ask for the primary module before any controller has been looked for.
    becomePrimary();
    core().globalState.viewMode = ViewMode::vr;
    addHandler(&GearVRHeadControllerModule::handleUpdateRayTransform);
    // At every stop, a location's first included: a location left during a change of stop never hears that change end,
    // and the pointer that its start hid must come back, as it is the only one that this headset has.
    addHandler<SceneDidChange>([this] { reticle->isShown = true; });
}

void GearVRHeadControllerModule::frameUpdate()
{
    HeadControllerModule::frameUpdate();
    if (isEditor())
        editorSimulateButtons();
    else
        mapButtons();
}

bool GearVRHeadControllerModule::handleSceneWillChange(SceneWillChange& note)
{
    if (note.fromScene)
        reticle->isShown = false;
    return HeadControllerModule::handleSceneWillChange(note);
}

void GearVRHeadControllerModule::handleUpdateRayTransform(UpdateRayTransform& note)
{
    pointer->rayNode = note.rayTransform ? note.rayTransform.get() : &camera->node();
}

void GearVRHeadControllerModule::mapButtons()
{
    const HandController& controller = *engine().ports.handController;
    if (controller.button(HandController::Button::one).wentDown)
        controllerState.pulseTrigger();
    if (controller.button(HandController::Button::back).wentDown)
        controllerState.buttons.b.pulse(ActivationMode::deactivate);
}

void GearVRHeadControllerModule::editorSimulateButtons()
{
    if (engine().input().wasKeyPressed(Key::backspace))
        controllerState.buttons.b.pulse();
    if (engine().input().wasKeyPressed(Key::m))
        controllerState.buttons.c.pulse(ActivationMode::options);
}

} // namespace Kesto
