/*
 * Shows a placeholder card with a loading ring until its face is ready, and sorts the pointer
 * events that land on it. Press, drag and release go straight to the animator's scroll view, so
 * the strip moves with the finger. The click is then judged here by time and distance, and what
 * passes as a tap goes to onTap. A subclass calls buildCard once, then showBlank and later
 * showFace for each item it is bound to.
 */
#include "phone/carousel/CarouselCard.h"

#include "core/Cadence.h"
#include "engine/Engine.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/ScrollView.h"
#include "kernel/VLogger.h"
#include "presentation/collection/CollectionAnimator.h"
#include "presentation/widgets/LoadingRing.h"

namespace Kesto {

namespace {

constexpr double longestTapSeconds = 0.35;
constexpr float farthestTapPixels = 50;

} // namespace

Node& CarouselCard::buildCard(float aspectRatio)
{
    Node& root = node();
    root.add<AspectFitter>(AspectFitter::Mode::heightControlsWidth, aspectRatio);
    root.add<Image>(Theme::placeholder, Theme::cornerRadius).shadow = Shadow{};
    card = &root.add<CanvasGroup>();
    ring = &loadingRing(root);
    // The face has a group of its own inside the card's, so it can fade in after the blank is
    // already visible.
    face = &box(root, "Face").add<CanvasGroup>();
    return face->node();
}

void CarouselCard::showBlank()
{
    // unbind leaves the face's alpha as it was, so both start again from 0 here.
    card->alpha = face->alpha = 0;
    tween(binding, card->alpha, 1, Cadence::quick);
    ring->show();
}

void CarouselCard::showFace()
{
    ring->hide();
    tween(binding, face->alpha, 1, Cadence::normal);
}

void CarouselCard::unbind()
{
    ring->hide();
}

void CarouselCard::onPointerDown(const PointerEvent& event)
{
    pressTime = engine().time.now;
    animator()->scrollRect->onBeginDrag(event);
}

void CarouselCard::onDrag(const PointerEvent& event)
{
    animator()->scrollRect->onDrag(event);
}

void CarouselCard::onPointerUp(const PointerEvent& event)
{
    animator()->scrollRect->onEndDrag(event);
}

void CarouselCard::onPointerClick(const PointerEvent& event)
{
    if (engine().time.now - pressTime > longestTapSeconds)
        return;
    const Vec2 delta = event.position() - event.pressPosition();
    VLogger::debug(LogCategory::input, "delta: {0}", delta);
    // The larger axis counts, not the diagonal: a move of (40, 40) is still a tap, one of (51, 0)
    // is not.
    const bool hasMoved = std::max(std::abs(delta.x), std::abs(delta.y)) > farthestTapPixels;
    if (!hasMoved && !animator()->isTransitioning && GroupState::of(node()).interactable)
        onTap();
}

} // namespace Kesto
