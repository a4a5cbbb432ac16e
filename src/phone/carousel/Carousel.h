#pragma once

#include "presentation/collection/CollectionAnimator.h"

namespace Kesto {

class CanvasGroup;

/// A strip of cards across the whole screen. The card that crosses the centre takes the focus, and the strip comes to
/// rest on the nearest one.
class Carousel : public CollectionAnimator {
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
};

} // namespace Kesto
