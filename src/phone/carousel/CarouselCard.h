#pragma once

#include "engine/events/PointerEvent.h"
#include "presentation/collection/ICollectionObject.h"

namespace Kesto {

class CanvasGroup;
class LoadingRing;

/// A card that tells a tap from a scroll by itself. The strip follows the finger from the moment it is down, and a
/// short press that hardly moved is a tap all the same. It is a blank until it shows its face.
class CarouselCard : public ICollectionObject, public PressReceiver, public DragReceiver {
public:
    void onPointerDown(const PointerEvent&) override;
    void onDrag(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;

protected:
    /// For the template: builds the blank, and returns the node for the face.
    Node& buildCard(float aspectRatio);
    /// For `bind`. The blank fades in, since in a short list a card joins the window on the screen; a ring follows.
    void showBlank();
    void showFace();

    /// An override calls it.
    void unbind() override;
    virtual void onTap() = 0;

private:
    CanvasGroup* card = nullptr;
    CanvasGroup* face = nullptr;
    LoadingRing* ring = nullptr;
    double pressTime = 0;
};

} // namespace Kesto
