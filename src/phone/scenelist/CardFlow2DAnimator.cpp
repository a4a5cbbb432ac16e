/*
 * Plays the strip of cards in and out, and sizes each card by its sample. `reveal` sets up the
 * collection unseen, jumps to the current item and, after a delay, lets the cards grow; `hide`
 * calls off that delay and fades out. While `isTransitioning` is set, scrolling leaves the cards
 * as they are.
 */
#include "phone/scenelist/CardFlow2DAnimator.h"

#include "core/Cadence.h"
#include "kernel/VLogger.h"
#include "phone/scenelist/SceneImage2D.h"

namespace Kesto {

namespace {

// Goes from 0.9 at a sample of 0 to 1.1 at 1; a sample of 0.5 gives the card's plain size.
float scaleAt(float sample)
{
    return 0.9f + 0.2f * sample;
}

} // namespace

void CardFlow2DAnimator::buildTemplate()
{
    // A little below the middle, for the title's sake.
    constexpr float centreLine = 0.46f;
    buildCarousel({{0, centreLine}, {0, centreLine}, {0, 0.5f}}, 20).setHeight(SceneImage2D::size.y);
}

void CardFlow2DAnimator::reveal()
{
    isTransitioning = false;
    initCollection();
    centreOnFocus();
    // A fade still running would write over the 0 set next.
    killTweens(*canvasGroup);
    canvasGroup->alpha = 0;
    revealDelay = delayedCall(activation, centringSeconds, [this] { growCards(); });
}

void CardFlow2DAnimator::centreOnFocus()
{
    const int index = dataSource().currentIndex;
    // Without an active card there is nothing to centre on, and `at` below would throw.
    if (!activeObjects.contains(index))
        return;
    // At once: nothing shows yet, and travelling there would bind every card on the way.
    moveContentPosition(index, centringSeconds).complete();
    VLogger::debug(LogCategory::ui, "Item index {0} - Position {1} - Anchor Pos {2}", index, focusItemPosition,
        activeObjects.at(index)->node().rect().anchoredPosition);
}

void CardFlow2DAnimator::growCards()
{
    for (const auto& [index, card] : activeObjects) {
        const float sample = sampleAt(*card);
        card->updateScrollFrame(sample);
        card->node().localScale = Vec3(0);
        // Ends at the scale that `setAnimationFrame` gives for the same sample, so the first
        // scroll causes no jump.
        scaleTo(card->node(), scaleAt(sample), Cadence::normal);
    }
    fadeTo(*canvasGroup, 1, Cadence::normal);
}

void CardFlow2DAnimator::hide(Completion onComplete)
{
    isTransitioning = true;
    // Otherwise `growCards` could still fire and fade the strip in again while it is being hidden.
    revealDelay.kill();
    fadeOut().onComplete(*this, [this, onComplete] {
        isTransitioning = false;
        onComplete();
    });
}

void CardFlow2DAnimator::updateCollectionPlacement()
{
    for (const auto& [index, card] : activeObjects)
        collectionLayout->setContentPosition(index, card->node());
}

void CardFlow2DAnimator::setAnimationFrame(ICollectionObject& card, float sample)
{
    if (isTransitioning)
        return;
    // The visitor may scroll while the cards still grow; the tween would then fight the scale set
    // here.
    killTweens(card.node());
    card.node().localScale = Vec3(scaleAt(sample));
    card.updateScrollFrame(sample);
}

} // namespace Kesto
