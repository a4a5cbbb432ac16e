#pragma once

#include "engine/events/PointerEvent.h"
#include "presentation/collection/CollectionAnimator.h"

namespace Kesto {

class CanvasGroup;

/// A strip of cards across the whole screen. The card that crosses the centre takes the focus, and the strip comes to
/// rest on the nearest one; after the wheel, on the next one in its direction, so that a single step turns a card.
class Carousel : public CollectionAnimator, public WheelReceiver {
public:
    /// The scroll view hears it too, and moves the strip.
    void onWheel(const PointerEvent&) override;

protected:
    /// Of a card as the strip hides.
    static constexpr float hiddenScale = 0.7f;
    static constexpr float centringSeconds = 0.1f;

    using CollectionAnimator::CollectionAnimator;

    /// The strip starts transparent.
    RectTransform& buildCarousel(const CollectionLayout::Layout&, float separation);

    void onScroll() override;
    void snap() override;
    virtual void setAnimationFrame(ICollectionObject& card, float sample) { card.updateScrollFrame(sample); }

    /// The curve at a card's place: 1 at the centre of the screen and 0 from its edges on.
    float sampleAt(const ICollectionObject& card) const;
    /// Shrinks the cards and fades the strip.
    Tween fadeOut();

    CanvasGroup* canvasGroup = nullptr;

private:
    float positionOf(const ICollectionObject& card) const;
    int findFocus() const;
    void glideOn(bool isForward);

    Tween wheelPause;
};

} // namespace Kesto
