/*
 * Aims a Pointer along its ray node at each update and, where buttons may press it, turns their
 * changes into presses and releases.
 */
#include "input/gaze/RayPointer.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ports/HandController.h"

namespace Kesto {

RayPointer::RayPointer(Node& rayNode)
    : rayNode(rayNode)
{
    events.raycasters.screenGraphics = false;
}

Ray RayPointer::ray() const
{
    // Once the node is gone, a default Ray stands in for it.
    return rayNode ? Ray{rayNode->worldPosition(), rayNode->forward()} : Ray();
}

void RayPointer::update()
{
    // Aimed before the buttons are read, so a press goes with this update's ray.
    events.aim({.ray = ray()});
    if (!isPressedByButtons)
        return;
    for (const auto which : {HandController::Button::touchpad, HandController::Button::one}) {
        const auto button = engine().ports.handController->button(which);
        if (button.wentDown)
            events.press();
        // A button that went up and is held again by now is not released.
        if (button.wentUp && !button.isHeld)
            events.release();
    }
}

} // namespace Kesto
