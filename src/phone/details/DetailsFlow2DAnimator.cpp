/*
 * Drives a strip whose cards change width as their photos arrive. New placements come together in
 * updateCollectionPlacement, which recentres the focused card at once or, while the strip is
 * moving, leaves a flag that update settles when it has come to rest. From the request for the
 * media viewer until its dismissal, scrolling and snapping no longer choose the focus, and the
 * strip goes to the data source's current index instead.
 */
#include "phone/details/DetailsFlow2DAnimator.h"

#include "bus/UIMessages.h"
#include "core/Cadence.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ports/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/VLogger.h"

namespace Kesto {

using namespace Notify;

void DetailsFlow2DAnimator::buildTemplate()
{
    buildCarousel({{0, 0.12f}, {0, 0.79f}, {0, 0.5f}}, 32);
}

void DetailsFlow2DAnimator::activate(Completion onCompletion)
{
    collectionLayout->init(objectFactory->count());
    Carousel::activate();
    // The request itself starts the following, so the strip heads for the tapped card without
    // waiting for the viewer. Dismissal merely clears the flag and leaves the strip where it is.
    addHandler<RequestUI>(activation, [this](RequestUI& note) {
        if (note.type != MVC::UIType::mediaViewer)
            return;
        followsViewer = true;
        followViewer();
    });
    addHandler<DismissUI>(activation, [this](DismissUI& note) {
        if (note.type == MVC::UIType::mediaViewer)
            followsViewer = false;
    });
    onCompletion();
}

void DetailsFlow2DAnimator::deactivate()
{
    Carousel::deactivate();
    // Otherwise the next activation could begin by following a viewer that belonged to the last
    // one.
    followsViewer = hasChangedUnderWay = false;
    dataSource().currentIndex = 0;
}

void DetailsFlow2DAnimator::reveal()
{
    for (const auto& [index, card] : activeObjects) {
        card->node().localScale = Vec3(hiddenScale);
        scaleTo(card->node(), 1, Cadence::normal);
    }
    canvasGroup->alpha = 0;
    fadeTo(*canvasGroup, 1, Cadence::normal);
}

void DetailsFlow2DAnimator::hide(Completion onComplete)
{
    fadeOut();
    onComplete();
}

// Every active card is placed again, since one that widens shifts those after it, but only a shift
// of the focused card moves the content. If card 1 grows by 200 and pushes the focused card 3
// along by 200, the content has to make up for it.
void DetailsFlow2DAnimator::updateCollectionPlacement()
{
    bool hasFocusMoved = false;
    for (const auto& [index, card] : activeObjects) {
        const Vec2 before = card->node().rect().anchoredPosition;
        collectionLayout->updateCardPosition(*card);
        hasFocusMoved |= index == dataSource().currentIndex && card->node().rect().anchoredPosition != before;
    }
    // A moving strip is left alone, as a jump would cut off the finger or the glide. When the
    // viewer leads there is no such motion to protect, so the correction is made straight away.
    if (!isAtRest() && !followsViewer)
        hasChangedUnderWay = true;
    else if (hasFocusMoved) // At once, so that the card in the middle seems not to have moved.
        moveContentPosition(dataSource().currentIndex, centringSeconds).complete();
}

void DetailsFlow2DAnimator::update()
{
    Carousel::update();
    // The cards are a share of the screen's height, so a window of another shape gives them other widths.
    const Vec2 screen = engine().ports.window->screenSize();
    if (std::exchange(screenSize, screen) != screen && !activeObjects.empty()) {
        collectionLayout->recalculate();
        updateCollectionPlacement();
    }
    // The flag is taken only once the strip is at rest, so it survives the frames before that. The
    // cards have moved under a strip that stands still, so the scroll step is run once more before
    // it snaps.
    if (isAtRest() && std::exchange(hasChangedUnderWay, false) && collectionLayout->isSnapped) {
        onScroll();
        snap();
    }
}

void DetailsFlow2DAnimator::handleFocusChange(int, int current)
{
    moveWindow(current);
    // Does nothing unless the viewer leads, so a focus change that came from scrolling starts no
    // second movement.
    followViewer();
}

void DetailsFlow2DAnimator::place(int, ICollectionObject&)
{
    // The card has placed itself, and may have pushed the later ones along.
    updateCollectionPlacement();
}

void DetailsFlow2DAnimator::onScroll()
{
    // The base would choose a focus from the strip's position and so overwrite the index that the
    // viewer has set.
    if (!followsViewer)
        Carousel::onScroll();
}

void DetailsFlow2DAnimator::snap()
{
    if (followsViewer)
        return followViewer();
    VLogger::debug(LogCategory::ui, "Scroll Rect Velocity Zero");
    Carousel::snap();
}

void DetailsFlow2DAnimator::followViewer()
{
    if (followsViewer)
        moveContentPosition(dataSource().currentIndex, centringSeconds);
}

} // namespace Kesto
