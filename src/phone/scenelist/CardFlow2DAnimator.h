#pragma once

#include "phone/carousel/Carousel.h"

namespace Kesto {

/// The strip of scene or location cards, all of one size; the nearer the centre, the larger and the brighter.
class CardFlow2DAnimator final : public Carousel {
public:
    CardFlow2DAnimator()
        : Carousel(11)
    {
    }

    void buildTemplate();
    void reveal() override;
    void hide(Completion onComplete = {}) override;
    void updateCollectionPlacement() override;

private:
    void setAnimationFrame(ICollectionObject& card, float sample) override;
    void centreOnFocus();
    void growCards();

    Tween revealDelay;
};

} // namespace Kesto
