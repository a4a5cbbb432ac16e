#pragma once

#include "host/Display.h"

#include <chrono>
#include <memory>
#include <vector>

union SDL_Event;

namespace Kesto::Host {

/// The app's window. The left mouse button is a finger, and a drag with the right one turns the head sensor. Closing
/// it, SIGINT and SIGTERM all arrive as a quit event. Throws, with one line for the user, when it cannot open.
class DesktopDisplay final : public Display {
public:
    explicit DesktopDisplay(Vec2 windowSize);
    ~DesktopDisplay() override;

    void setCursorVisible(bool) override;
    void setTextInputActive(bool) override;
    void copyToClipboard(const std::string& text) override;
    void draw(const DrawList&) override;

    /// Sleeps for what is left of this frame.
    void waitForNextFrame();

private:
    struct Device;

    void gatherEvents() override;
    void handle(const SDL_Event&);
    void handleWindowEvent(int kind);
    void handleMouseMotion(Vec2 windowPoint, Vec2 delta, bool turnsHead);
    void handleFinger(FingerEvent::Phase, int finger, Vec2 windowPoint);
    void setPaused(bool);
    void followWindowSize();
    Vec2 toScreen(Vec2 windowPoint) const;

    std::unique_ptr<Device> device;
    std::vector<int> fingersDown;
    Vec2 mousePosition;
    Vec3 headAngles;
    bool isPaused = false;
    bool hasDrawnThisFrame = false;
    std::chrono::steady_clock::time_point frameEnd;
};

} // namespace Kesto::Host
