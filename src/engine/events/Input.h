#pragma once

#include "engine/events/TouchScreen.h"
#include "engine/ports/InputEvent.h"

#include <bitset>

namespace Kesto {

/// What the user is doing in this frame, reached as `engine().input()`. It is settled before the first update.
class Input {
public:
    TouchScreen touch;

    /// Repeats included, for whatever edits text.
    Signal<const KeyEvent&> keyEvent;
    Signal<const std::string&> textTyped;

    /// While `owner` is there, the keys are for the two signals above: the functions below see none go down.
    void captureKeys(const Owner& owner) { keyCaptors.push_back(owner.lifetime()); }

    bool isKeyHeld(Key key) const { return held[std::size_t(key)]; }
    /// True for one frame, however briefly the key was down.
    bool wasKeyPressed(Key key) const { return pressed[std::size_t(key)]; }
    bool wasKeyReleased(Key key) const { return released[std::size_t(key)]; }

    /// Pixels from the screen's bottom left, and how far the mouse has come since the last frame.
    Vec2 mousePosition() const { return mouse.position; }
    Vec2 mouseDelta() const { return mouse.delta; }

private:
    friend class Engine;
    using Keys = std::bitset<256>;

    void beginFrame();
    void handle(const InputEvent&);
    void finishFrame() { touch.finishFrame(); }
    void handleKey(const KeyEvent&);

    Keys held;
    Keys pressed;
    Keys released;
    std::vector<Lifetime> keyCaptors;
    MouseMoveEvent mouse;
};

} // namespace Kesto
