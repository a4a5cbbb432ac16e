/*
 * Builds the layers around a carousel, from back to front: blur, darkening, the strip's parent and
 * the top bar. Both fades run through one method that moves the three groups together and reports
 * completion once. The strip is not faded here; its animator does that.
 */
#include "phone/carousel/CarouselFrame.h"

#include "bus/UIMessages.h"
#include "core/Cadence.h"
#include "engine/tween/Tween.h"

namespace Kesto {

namespace {

constexpr float fadeOverlayAlpha = 0.9f;
constexpr float darkness = 0.7f;

} // namespace

void CarouselFrame::awake()
{
    Node& root = node();
    root.rect().stretch();
    screenGroup = &root.add<CanvasGroup>();
    blur = &blurOverlay(root, 0);
    fadeOverlay = &shape(root, "Fade Overlay", Theme::ink.withAlpha(darkness)).node().add<CanvasGroup>();
    stripParent = &box(root, "Strip");

    topBar = &box(root, "Top Bar", {Anchor::topStretch, {0, Theme::touchTarget + 2 * Theme::buttonMargin}});
    barGroup = &topBar->add<CanvasGroup>();
    title = &label(*topBar, "Title", Theme::centered(Theme::title), {.inset = {2 * Theme::touchTarget + 24, 0}});
    title->overflow = Text::Overflow::ellipsis;
}

void CarouselFrame::fadeIn(Completion onComplete)
{
    post<Notify::SetBlurBackground>(true);
    // fade sets only the targets, so the starting values must be put to 0 first.
    blur->color.a = fadeOverlay->alpha = barGroup->alpha = 0;
    fade(true, std::move(onComplete));
}

void CarouselFrame::fadeOut(Completion onComplete)
{
    fade(false, std::move(onComplete));
}

// Input is switched at once, so the buttons are dead during a fade-out. The three tweens last
// equally long, and the completion hangs on the last one started.
void CarouselFrame::fade(bool isShown, Completion onComplete)
{
    // An earlier fade runs on beneath this one, which has the last word, so its completion is not lost.
    screenGroup->interactable = isShown;
    fadeTo(*blur, isShown ? 1 : 0, Cadence::normal);
    fadeTo(*barGroup, isShown ? 1 : 0, Cadence::normal);
    fadeTo(*fadeOverlay, isShown ? fadeOverlayAlpha : 0, Cadence::normal).onComplete(std::move(onComplete));
}

Place topBarSlot(Anchor side, int nth)
{
    // Neighbouring slots touch: the first starts at buttonMargin, the second at buttonMargin +
    // touchTarget. The bar's height leaves the same margin above and below a button.
    return {
        side, Vec2(Theme::touchTarget), {Theme::buttonMargin + float(nth) * Theme::touchTarget, Theme::buttonMargin}};
}

} // namespace Kesto
