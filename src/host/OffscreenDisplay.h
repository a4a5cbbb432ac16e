#pragma once

#include "host/Display.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kesto::Host {

/// A display that needs no window system. It opens OpenGL only when it first draws.
class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(Vec2 windowSize);
    ~OffscreenDisplay() override;

    void setCursorVisible(bool visible) override { isCursorVisible = visible; }
    void setTextInputActive(bool active) override { isTextInputActive = active; }
    void copyToClipboard(const std::string& text) override { clipboard = text; }

    /// Returns when the picture is complete, as showing it in a window would.
    void draw(const DrawList&) override;

    /// RGBA, bottom row first, of an area of the window as it was last drawn.
    std::vector<std::uint8_t> readPixels(Rect area);

    bool isCursorVisible = true;
    bool isTextInputActive = false;
    std::string clipboard;
    int framesDrawn = 0;

private:
    struct Device;

    Device& currentDevice();

    std::unique_ptr<Device> device;
};

} // namespace Kesto::Host
