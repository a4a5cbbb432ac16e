#include "phone/carousel/CarouselCard.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "kernel/VLogger.h"
#include "presentation/collection/CollectionAnimator.h"

namespace Kesto {

namespace {

constexpr double longestTapSeconds = 0.35;
constexpr float farthestTapPixels = 50;

} // namespace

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
    const bool hasMoved = std::max(std::abs(delta.x), std::abs(delta.y)) > farthestTapPixels;
    if (!hasMoved && !animator()->isTransitioning && GroupState::of(node()).interactable)
        onTap();
}

} // namespace Kesto
