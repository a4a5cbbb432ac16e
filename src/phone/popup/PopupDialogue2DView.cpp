/*
 * Shows the model in one of two ways, chosen in `setVisibility`: drawn in its own panel, through
 * `fill` and then `animate`, or handed to the system's alert. A tap on a button or on the underlay
 * ends in `dismiss`, which only posts a request; the fade out runs when `setVisibility` is called
 * with false.
 */
#include "phone/popup/PopupDialogue2DView.h"

#include "bus/UIMessages.h"
#include "core/Cadence.h"
#include "engine/Engine.h"
#include "engine/ports/SystemDialogs.h"
#include "engine/tween/Tween.h"
#include "kernel/KestoException.h"

namespace Kesto::MVC {

namespace {

constexpr float underlayAlpha = 0.4f;
constexpr float hiddenScale = 0.9f;

} // namespace

void PopupDialogue2DView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible() || !model)
        return onComplete();
    if (!visible)
        return animate(false, std::move(onComplete));

    const std::size_t count = model->actionButtons.size();
    // A drawn popup may have no action, as the underlay closes it; a native one needs at least
    // one.
    const bool fits = count <= buttons.size() && (count > 0 || !model->isNative);
    if (fits && !model->isNative) {
        fill();
        return animate(true, std::move(onComplete));
    }

    if (fits)
        showSystemAlert();
    // Completing comes before the request to close, and the throw comes last, so that a model that
    // does not fit is still completed and dismissed.
    onComplete();
    dismiss();
    if (!fits)
        throw KestoException("You may only pass a maximum of 3 action buttons to the dialogue");
}

void PopupDialogue2DView::showSystemAlert()
{
    Alert alert{model->title, model->body};
    for (const auto& action : model->actionButtons)
        alert.buttons.push_back(action.label);
    // Holds its own copy of the actions, since the popup is dismissed without waiting for the
    // answer.
    const auto answer = [actions = model->actionButtons](std::size_t index) { actions[index].callback(); };
    engine().ports.dialogs->showAlert(alert, {*this, answer});
}

void PopupDialogue2DView::fill()
{
    const auto& actions = model->actionButtons;
    title->text = model->title;
    body->text = model->body;
    buttonRow->setActive(!actions.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->node().setActive(i < actions.size());
        if (i < actions.size()) {
            buttons[i]->caption->text = actions[i].label;
            buttons[i]->caption->color = actions[i].isDestructive ? Theme::danger : Theme::text;
        }
    }
    // Starts small, so that `animate` has something to grow: from 0.9 to 1.
    background->node().localScale = Vec3(hiddenScale);
}

void PopupDialogue2DView::animate(bool visible, Completion onComplete)
{
    scaleTo(background->node(), visible ? 1 : hiddenScale, Cadence::quick);
    fadeTo(*fadeUnderlay, visible ? underlayAlpha : 0, Cadence::quick);
    fadeScreen(*canvasGroup, visible, Cadence::quick, std::move(onComplete));
}

void PopupDialogue2DView::onButtonClicked(std::size_t index)
{
    // Copied first, so that the call does not depend on the model after the dismissal. Whatever
    // the callback posts comes after the request to close.
    const Completion callback = model->actionButtons[index].callback;
    dismiss();
    callback();
}

void PopupDialogue2DView::dismiss()
{
    canvasGroup->interactable = false;
    post<Notify::DismissUI>(UIType::popupDialogue, Cadence::normal);
}

} // namespace Kesto::MVC
