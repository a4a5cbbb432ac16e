/*
 * Puts the ways out and the way into VR on the shared video bars and passes presses on as signals,
 * leaving it to the listener to act. When hidden, it keeps the node active until the bars have
 * gone.
 */
#include "phone/video/Video2DUIView.h"

#include "core/Core.h"

namespace Kesto::MVC {

void Video2DUIView::buildTemplate()
{
    node().rect().stretch();
    bars = &videoBars(node());

    // Back and Skip share this signal; setVisibility shows one of the two, as the asset asks.
    const Completion leave{*this, [this] { skipPressed.emit(); }};
    back = &iconButton(*bars->leadingButtons, "Back", Icon::arrowBack, {Anchor::left}, leave);
    iconButton(
        *bars->trailingButtons, "Enter VR", Icon::vr, {Anchor::left}, {*this, [this] { enterVRPressed.emit(); }});
    skip = &textButton(*bars->trailingButtons, "Skip", "Skip", {Anchor::left}, leave, ThemedButton::Style::glass);
    // Inset as the round buttons are, so that the gaps are even.
    skip->face->node().rect().sizeDelta.x = Theme::buttonHeight - Theme::touchTarget;
}

void Video2DUIView::materializeSelf()
{
    bars->bind(model);
    bars->setTitle(model ? model->asset->title : "");
}

void Video2DUIView::dematerializeSelf()
{
    bars->unbind();
    bars->setTitle("");
}

void Video2DUIView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible())
        return onComplete();
    const auto deactivate = [this, onComplete] {
        node().setActive(false);
        onComplete();
    };
    // Outside phone mode, or without a model, even a request to show ends with the node off, and
    // no animation is waited for.
    if (core().globalState.viewMode != ViewMode::phone || !model)
        return deactivate();
    if (!visible)
        return bars->showRegions(false, {*this, deactivate});

    node().setActive(true);
    back->node().setActive(model->asset->showBackButton);
    skip->node().setActive(!model->asset->showBackButton);
    // A skip given up because its video had ended leaves this set, and the controller would then
    // ignore every button.
    model->isSkipping = false;
    bars->present();
    onComplete();
}

} // namespace Kesto::MVC
