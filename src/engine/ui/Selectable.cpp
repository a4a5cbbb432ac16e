/*
 * Tracks whether a control is held and signals changes alone, so the release on disabling is
 * silent unless it was held.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Kesto {

bool Selectable::isInteractable() const
{
    return isLive() && interactable && GroupState::of(node()).interactable;
}

void Selectable::onDisable()
{
    setPressed(false);
}

void Selectable::setPressed(bool value)
{
    if (std::exchange(pressed, value) != value)
        pressedChanged.emit(value);
}

} // namespace Kesto
