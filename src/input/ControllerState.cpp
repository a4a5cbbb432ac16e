/*
 * Models a press or click as a pulse, two opposite writes to an observable within one call, and
 * finds buttons by the mode they carry at that moment.
 */
#include "input/ControllerState.h"

namespace Kesto {

namespace {

ControllerState::Button* findButton(ControllerState::Buttons& buttons, ActivationMode mode)
{
    // Tried from `a` to `d`, so the first wins if two carry the same mode.
    for (auto* button : {&buttons.a, &buttons.b, &buttons.c, &buttons.d}) {
        if (button->activationMode == mode)
            return button;
    }
    return nullptr;
}

} // namespace

void ControllerState::Button::pulse()
{
    isPressed = true;
    isPressed = false;
}

void ControllerState::Button::pulse(ActivationMode mode)
{
    // Stored before the pulse, so whoever reacts to `isPressed` already reads the new mode.
    activationMode = mode;
    pulse();
}

void ControllerState::Buttons::addObserver(
    const Owner& owner, ActivationMode mode, std::function<void(bool, bool)> action)
{
    // While no button carries the mode, the action is dropped, not kept for later.
    if (Button* button = findButton(*this, mode))
        button->isPressed.addObserver(owner, std::move(action));
}

void ControllerState::Buttons::removeObserver(const Owner& owner, ActivationMode mode)
{
    if (Button* button = findButton(*this, mode))
        button->isPressed.removeObserver(owner);
}

void ControllerState::pulseTrigger()
{
    pointerState = PointerState::triggered;
    pointerState = PointerState::free;
}

} // namespace Kesto
