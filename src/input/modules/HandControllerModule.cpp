/*
 * Builds the hand models and sorts touchpad presses into taps and long presses. `mapButtons` has
 * to run in every frame, because it compares the clock with the start of the press and reads
 * button edges.
 */
#include "input/modules/HandControllerModule.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/render/LineRenderer.h"
#include "input/gaze/Reticle.h"
#include "presentation/Theme.h"

namespace Kesto {

namespace {

constexpr float longPressThreshold = 1;

void addStroke(Node& node, Vec3 from, Vec3 to, float width, Color color)
{
    auto& line = node.add<LineRenderer>();
    line.points = {from, to};
    line.width = width;
    line.color = color;
    // The count includes the line just added, so each further stroke on a node is drawn over the
    // one before. In `addHandModel` the ink thus covers the wider stroke except for a rim of 0.002
    // on each side.
    line.order = {Depth::world, Reticle::beamSortingOrder + int(node.components().size())};
}

} // namespace

Node& HandControllerModule::addHandModel(Node& parent, HandController::Hand hand)
{
    // The ray starts between the eyes, so that it meets what the hand seems to point at, however far that is.
    const bool isLeft = hand == HandController::Hand::left;
    Node& model = parent.addChild(isLeft ? "Left Hand" : "Right Hand");
    Node& tip = model.addChild(Reticle::beamOrigin);
    tip.localPosition = {isLeft ? -0.16f : 0.16f, -0.34f, 0.9f};

    const Vec3 grip(0, 0, -0.2f);
    addStroke(tip, {}, grip, 0.054f, Theme::secondaryText);
    addStroke(tip, {}, grip, 0.05f, Theme::ink);
    addStroke(tip, {}, grip * 0.01f, 0.032f, Theme::accent);
    return model;
}

void HandControllerModule::mapButtons()
{
    const HandController& controller = *engine().ports.handController;
    const auto touchpad = controller.button(HandController::Button::touchpad);
    const double now = engine().time.now;

    if (touchpad.wentDown) {
        startTime = now;
    } else if (startTime && now - *startTime >= longPressThreshold) {
        startTime.reset();
        controllerState.buttons.c.pulse(ActivationMode::options);
    }
    // A press begun at 10.0 and released at 10.4 is a tap; held to 11.0 it has already fired and
    // cleared `startTime`, so its release does nothing. If the pad is down again within the same
    // frame, `isHeld` keeps the new start.
    if (touchpad.wentUp && !touchpad.isHeld && std::exchange(startTime, std::nullopt))
        onTap();

    if (controller.button(HandController::Button::back).wentDown)
        controllerState.buttons.b.pulse(ActivationMode::deactivate);
}

} // namespace Kesto
