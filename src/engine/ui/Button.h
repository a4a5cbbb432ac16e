/*
 * Passes a pointer click on as a signal, provided the control is interactable at that moment.
 */
#pragma once

#include "engine/ui/Selectable.h"

namespace Kesto {

class Button : public Selectable {
public:
    Signal<> clicked;

    void onPointerClick(const PointerEvent&) override
    {
        if (isInteractable())
            clicked.emit();
    }
};

} // namespace Kesto
