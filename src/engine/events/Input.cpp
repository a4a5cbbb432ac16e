/*
 * Turns a frame's events into state that can be asked for: beginFrame() clears what lasts one
 * frame, then handle() is given each event. Held keys and the mouse position carry over.
 */
#include "engine/events/Input.h"

namespace Kesto {

void Input::beginFrame()
{
    pressed.reset();
    released.reset();
    mouse.delta = Vec2(0);
}

void Input::handle(const InputEvent& event)
{
    if (const auto* finger = std::get_if<FingerEvent>(&event))
        touch.handle(*finger);
    else if (const auto* wheel = std::get_if<WheelEvent>(&event))
        touch.handle(*wheel);
    else if (const auto* move = std::get_if<MouseMoveEvent>(&event))
        mouse = {move->position, mouse.delta + move->delta};
    else if (const auto* key = std::get_if<KeyEvent>(&event))
        handleKey(*key);
    else if (const auto* text = std::get_if<TextEvent>(&event))
        textTyped.emit(text->text);
    else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->hasFocus)
        held.reset(); // Their releases will go to another window.
}

void Input::handleKey(const KeyEvent& event)
{
    // Keys index a bitset of 256 without a bounds check, so their values must stay below that.
    const auto index = std::size_t(event.key);
    std::erase_if(keyCaptors, [](const Lifetime& captor) { return !captor.isAlive(); });
    // A press counts only while nobody captures the keys. A release counts if the key was held, so
    // one pressed before a capture is still let go during it, and one pressed under capture
    // reports no release.
    if (event.isDown ? keyCaptors.empty() : held[index]) {
        held[index] = event.isDown;
        if (!event.isRepeat)
            (event.isDown ? pressed : released).set(index);
    }
    // Sent last and whether captured or not, so listeners see the key state already updated.
    keyEvent.emit(event);
}

} // namespace Kesto
