/*
 * Builds four panels under one modal group, fills the one that suits the model's media type, and
 * fades the whole screen in and out. Materializing prepares the content, and setVisibility() then
 * plays a sequence through fade(), which keeps a single one running. Opening anything but a
 * panorama also blurs and dims the background and stops panning, which hiding allows again.
 */
#include "elements/detail/Hotspot2DUIView.h"

#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "content/records/Usage.h"
#include "core/Core.h"
#include "elements/detail/HotspotPhotoPanel.h"
#include "elements/detail/HotspotTextCard.h"
#include "elements/detail/HotspotVideoPanel.h"

namespace Kesto::MVC {

using namespace Notify;
using QKContent::MediaType;

namespace {

// The tint's alpha when the screen is fully shown: fade(1) takes it to 1 * 0.5 = 0.5 while the
// blur and the panels reach 1.
constexpr float backdropDarkness = 0.5f;

} // namespace

void Hotspot2DUIView::buildTemplate()
{
    node().rect().stretch();
    blurOverlay = &Kesto::blurOverlay(node(), 0);
    // Found by name, so this relies on the overlay's builder calling its child "Tint".
    fadeOverlay = blurOverlay->node().find("Tint")->get<Image>();

    Node& modal = box(node(), "Modal");
    modalGroup = &modal.add<CanvasGroup>();
    textPanel = &HotspotTextCard::build(modal, "Text Panel", {Anchor::center, {496, 0}},
        {.titleStyle = Theme::title, .padding = 28, .maxHeight = 0.84f});
    photoPanel = &HotspotPhotoPanel::build(modal);
    videoPanel = &HotspotVideoPanel::build(modal);
    panoramaPanel =
        &HotspotTextCard::build(modal, "Panorama Panel", {Anchor::bottomLeft, {344, 0}, Vec2(Theme::margin)},
            {.titleStyle = Theme::heading, .padding = Theme::margin, .maxHeight = 0.45f});
    // Where the video bars have theirs.
    closeButton = &iconButton(modal, "Close", Icon::close, {Anchor::topRight, {}, {12, 6}}, {});
    hidePanels();
}

void Hotspot2DUIView::materializeSelf()
{
    if (!model)
        return;
    // The video panel has a close button of its own in its bars, so the shared one would be a
    // second.
    closeButton->node().setActive(!shows(MediaType::video));
    if (shows(MediaType::video))
        videoPanel->show(*model);
    else if (shows(MediaType::photo))
        photoPanel->show(*model);
    else
        (shows(MediaType::panorama) ? panoramaPanel : textPanel)->show(model->title, model->description);
}

void Hotspot2DUIView::dematerializeSelf()
{
    // shows() is false without a model, so in that case nothing is cleared and the panels are only
    // hidden.
    if (shows(MediaType::video))
        videoPanel->clear();
    else if (shows(MediaType::photo))
        photoPanel->clear();
    hidePanels();
}

void Hotspot2DUIView::hidePanels()
{
    for (Node* panel : {&textPanel->node(), &photoPanel->node(), &videoPanel->node(), &panoramaPanel->node()})
        panel->setActive(false);
}

void Hotspot2DUIView::setVisibility(bool visible, Completion onComplete)
{
    // The completion runs even when there is nothing to do, or a caller waiting for it would never
    // go on.
    if (visible == isVisible())
        return onComplete();
    // Holds for both directions: a closing screen takes no more taps, and an opening one takes
    // them only once its fade has ended.
    stopCatchingInput();
    if (visible)
        playOpenSequence(std::move(onComplete));
    else
        playHideSequence(std::move(onComplete));
}

void Hotspot2DUIView::playOpenSequence(Completion onComplete)
{
    const bool isPanorama = shows(MediaType::panorama);
    node().setActive(true);
    blurOverlay->node().setActive(!isPanorama);
    // The fade runs from the current values, so all three have to start at zero.
    blurOverlay->color.a = fadeOverlay->color.a = modalGroup->alpha = 0;
    if (shows(MediaType::photo))
        photoPanel->resetCaption();
    else if (shows(MediaType::video))
        videoPanel->bars->present();

    fade(1, isPanorama ? Cadence::quick : Cadence::normal).onComplete(*this, [this, onComplete] {
        if (shows(MediaType::video))
            videoPanel->bars->showRegions(true);
        modalGroup->blocksRaycasts = true;
        onComplete();
    });
    // The scene stays sharp and can be panned, since here it is the content.
    if (isPanorama)
        return;
    post<SetBlurBackground>(true);
    post<DimBackdrop>(1.0f, Cadence::quicker);
    post<ChangePanMode>(false);
}

void Hotspot2DUIView::playHideSequence(Completion onComplete)
{
    // The dismissal has switched the camera's blur off, and without it the overlay would vanish instead of fading.
    const bool isBlurred = blurOverlay->node().isActive() && core().globalState.viewMode == ViewMode::phone;
    post<SetBlurBackground>(isBlurred);

    // `isBlurred` is captured rather than worked out again, so the blur kept for this fade is
    // switched off at its end even if the view mode has changed meanwhile.
    fade(0, Cadence::normal).onComplete(*this, [this, isBlurred, onComplete] {
        node().setActive(false);
        if (isBlurred)
            post<SetBlurBackground>(false);
        post<ChangePanMode>(true);
        if (model)
            model->usageRecord->addUsage();
        onComplete();
    });
}

Sequence Hotspot2DUIView::fade(float alpha, float duration)
{
    // Two sequences running together would pull the same three alphas in different directions.
    currentSequence.kill();
    currentSequence = sequence(*this)
                          .append(fadeTo(*modalGroup, alpha, duration))
                          .join(fadeTo(*blurOverlay, alpha, duration))
                          .join(fadeTo(*fadeOverlay, alpha * backdropDarkness, duration));
    return currentSequence;
}

} // namespace Kesto::MVC
