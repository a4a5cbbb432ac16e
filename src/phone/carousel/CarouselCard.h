#pragma once

#include "engine/events/PointerEvent.h"
#include "presentation/collection/ICollectionObject.h"

namespace Kesto {

/// A card that tells a tap from a scroll by itself. The strip follows the finger from the moment it is down, and a
/// short press that hardly moved is a tap all the same.
class CarouselCard : public ICollectionObject, public PressReceiver, public DragReceiver {
public:
    void onPointerDown(const PointerEvent&) override;
    void onDrag(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;

protected:
    virtual void onTap() = 0;

private:
    double pressTime = 0;
};

} // namespace Kesto
