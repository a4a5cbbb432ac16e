#pragma once

#include "engine/ui/Selectable.h"

namespace Kesto {

class Image;

/// A control that fills a ring while a pointer rests on it, and acts when the ring is full. Its template sets both
/// images.
class GazeVRButton final : public Selectable {
public:
    Image* image = nullptr;
    Image* fillerImage = nullptr;

    void setTriggerAction(Completion action) { triggerAction = std::move(action); }
    /// Runs the action, unless the control is inactive or not interactable.
    void trigger() const;

    /// The control is interactable, or no longer so, once it has faded.
    void show() { fade(true); }
    void hide() { fade(false); }

    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;

private:
    void fade(bool visible);

    Completion triggerAction;
};

} // namespace Kesto
