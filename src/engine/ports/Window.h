#pragma once

#include "engine/Math.h"
#include "engine/ports/InputEvent.h"
#include "engine/ports/ScreenOrientation.h"

#include <optional>

namespace Kesto {

/// The device's screen, and what the user does to it. Main thread only.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels, as the app sees it: taller than wide in portrait. It follows `setOrientation` at once.
    virtual Vec2 screenSize() const = 0;

    virtual ScreenOrientation orientation() const = 0;
    virtual void setOrientation(ScreenOrientation) = 0;

    /// The oldest event not yet taken. Never waits.
    virtual std::optional<InputEvent> nextEvent() = 0;

    /// Frames a second while the picture changes; until it is set, the screen's own rate.
    virtual void setTargetFrameRate(int) = 0;

    virtual void setCursorVisible(bool) = 0;
    /// Text events come only while this is on; a device with no keys shows its keyboard.
    virtual void setTextInputActive(bool) = 0;
};

} // namespace Kesto
