#pragma once

#include "presentation/collection/CollectionAnimator.h"

namespace Kesto {

/// A row of spheres that shrink and recede from its centre. A drag scrolls it, and so does a gaze that rests on one of
/// the two stepping zones, one item a second.
class SphereFlow3DAnimator final : public CollectionAnimator {
public:
    SphereFlow3DAnimator();

    void buildTemplate();
    void reveal() override;
    void hide(Completion onComplete) override;

private:
    void place(int index, ICollectionObject&) override;
    void onScroll() override;
    void snap() override;

    /// From the row's centre: 0 there, and 1 at its ends.
    float distanceOf(const ICollectionObject&) const;
    void addSteppingZone(std::string name, int step);
    void moveTo(int index);
    Routine keepStepping(int step);
};

} // namespace Kesto
