#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Kesto {

/// The device's back key arrives as `escape`.
enum class Key : std::uint8_t {
    escape,
    enter,
    backspace,
    forwardDelete,
    tab,
    space,
    leftArrow,
    rightArrow,
    upArrow,
    downArrow,
    home,
    end,
    pageUp,
    pageDown,
    leftAlt,
    leftShift,
    leftControl,
    c,
    m,
};

/// A touch, or the mouse with its left button held. Positions here and below are pixels from the screen's bottom left.
struct FingerEvent {
    enum class Phase : std::uint8_t { down, moved, up };

    Phase phase = Phase::down;
    int finger = 0; ///< the same from down to up
    Vec2 position{0, 0};
};

struct KeyEvent {
    Key key = Key::escape;
    bool isDown = true;
    bool isRepeat = false;
};

struct TextEvent {
    std::string text; ///< UTF-8
};

struct WheelEvent {
    Vec2 position{0, 0};
    Vec2 steps{0, 0}; ///< positive y is away from the user
};

/// Sent whether or not a button is held.
struct MouseMoveEvent {
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
};

struct FocusEvent {
    bool hasFocus = true;
    /// Only the keyboard came or went, as between the windows of a desktop: the app itself is as present as before.
    bool staysInView = false;
};

/// The app went to the background, or came back.
struct PauseEvent {
    bool isPaused = true;
};

/// The picture on the screen was lost, and must be drawn again even if nothing has changed.
struct ExposeEvent {};

struct QuitEvent {};

using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent, MouseMoveEvent, FocusEvent, PauseEvent,
    ExposeEvent, QuitEvent>;

} // namespace Kesto
