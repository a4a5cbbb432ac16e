#include "phone/carousel/Carousel.h"

#include "core/Cadence.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

namespace Kesto {

namespace {

// Distances from the centre, in screens.
constexpr float focusReach = 0.025f;
constexpr float snapReach = 0.35f;
constexpr float animationReach = 1;

/// Units a second.
constexpr float snapSpeed = 200;
/// A card this near the centre, in screens, is there.
constexpr float centredReach = 0.002f;

} // namespace

RectTransform& Carousel::buildCarousel(const CollectionLayout::Layout& preset, float separation)
{
    node().rect().stretch();
    canvasGroup = &node().add<CanvasGroup>();
    canvasGroup->alpha = 0;
    animationCurve = {{{0, 0}, {0.5f, 1}, {1, 0}}};
    return buildStrip(preset, separation);
}

void Carousel::onScroll()
{
    // A new focus brings new cards, which a long jump may have carried past the centre too.
    Observable<int>& currentIndex = dataSource().currentIndex;
    for (int focus = findFocus(); focus != currentIndex; focus = findFocus())
        currentIndex = focus;

    float nearest = snapReach;
    for (const auto& [index, card] : activeObjects) {
        const float distance = std::abs(positionOf(*card) - 0.5f);
        if (distance <= animationReach)
            setAnimationFrame(*card, sampleAt(*card));
        if (distance <= nearest) {
            nearest = distance;
            focusItemPosition = collectionLayout->centringPosition(card->node());
        }
    }
    updateScrollPosition();
}

void Carousel::snap()
{
    moveContent(snapSpeed).speedBased().ease(Ease::inSine);
}

void Carousel::onWheel(const PointerEvent& event)
{
    const bool isForward = scrollRect->stepsOf(event) > 0;
    stopContent();
    wheelPause.kill();
    wheelPause = delayedCall(activation, Cadence::quicker, [this, isForward] { glideOn(isForward); });
}

void Carousel::glideOn(bool isForward)
{
    if (scrollRect->isDragging() || !collectionLayout->isSnapped || activeObjects.empty())
        return;
    int target = dataSource().currentIndex;
    const float offset = positionOf(*activeObjects.at(target)) - 0.5f;
    if (isForward ? offset < -centredReach : offset > centredReach)
        target = std::clamp(target + (isForward ? 1 : -1), activeObjects.begin()->first, activeObjects.rbegin()->first);
    moveContentPosition(target, Cadence::quick);
}

float Carousel::sampleAt(const ICollectionObject& card) const
{
    return animationCurve.evaluate(positionOf(card));
}

Tween Carousel::fadeOut()
{
    for (const auto& [index, card] : activeObjects) {
        killTweens(card->node());
        scaleTo(card->node(), hiddenScale, Cadence::normal);
    }
    killTweens(*canvasGroup);
    return fadeTo(*canvasGroup, 0, Cadence::normal);
}

/// From 0 at the edge of the screen where the strip begins to 1 at the other.
float Carousel::positionOf(const ICollectionObject& card) const
{
    const Vec2 position = viewportPosition(card.node()).value_or(Vec2(0));
    return collectionLayout->isHorizontal() ? position.x : 1 - position.y;
}

/// The card at the centre or else, as a fling can take one across between two frames, the last to have crossed it.
int Carousel::findFocus() const
{
    int focus = dataSource().currentIndex;
    for (const auto& [index, card] : activeObjects) {
        const float offset = positionOf(*card) - 0.5f;
        if (std::abs(offset) < focusReach || (offset > 0 && index < focus))
            return index;
        if (offset < 0 && index > focus)
            focus = index;
    }
    return focus;
}

} // namespace Kesto
