/*
 * Builds a small world-space text popup, places it for each message and moves it in and out.
 * `init` puts the panel low and transparent, and `animate` then drives height and fade together.
 */
#include "vr/VRPopup.h"

#include "core/Cadence.h"
#include "engine/ui/Canvas.h"
#include "vr/PanelParts.h"

namespace Kesto::UI {

namespace {

constexpr float distance = 500;

} // namespace

void VRPopup::buildTemplate()
{
    node().add<Canvas>(Canvas::Space::world, MVC::panelSortingOrder);
    Node& message = shape(node(), "Message", Theme::panel, {Anchor::center, {320, 64}}, Theme::cornerRadius).node();
    uiGroup = &message.add<CanvasGroup>();
    textUI = &label(message, "Text", Theme::centered(Theme::body), {.inset = {Theme::margin, Theme::gap}});
}

void VRPopup::init(const std::string& text)
{
    textUI->text = text;
    uiGroup->alpha = 0;
    uiGroup->node().localPosition = {0, -rise, 0};
    node().localRotation = Quat();
    // Measured from the world's origin along the parent's forward; the parent's own position is
    // not added.
    node().setWorldPosition(node().parent()->forward() * distance);
}

void VRPopup::animate(float height, float alpha, Completion onComplete)
{
    moveTo(uiGroup->node(), {0, height, 0}, Cadence::normal);
    // The completion hangs on the fade alone, which lasts as long as the move.
    fadeTo(*uiGroup, alpha, Cadence::normal).onComplete(std::move(onComplete));
}

} // namespace Kesto::UI
