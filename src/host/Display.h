#pragma once

#include "engine/ports/Graphics.h"
#include "engine/ports/HeadSensor.h"
#include "engine/ports/Window.h"
#include "host/SimulatedHeadset.h"

#include <deque>

namespace Kesto::Host {

/// A window that stands for a phone's screen and its head sensor. The window keeps its size when the phone turns: a
/// screen of the other shape is fitted into its middle.
class Display : public Window, public Graphics, public HeadSensor {
public:
    Vec2 screenSize() const final { return screenArea().size(); }
    ScreenOrientation orientation() const final { return screenOrientation; }
    void setOrientation(ScreenOrientation) final;
    std::optional<InputEvent> nextEvent() final;
    void setTargetFrameRate(int rate) final { targetFrameRate = rate; }
    Quat rotation() const final { return headRotation; }

    /// Where the screen lies in the window, in whole pixels from its bottom left.
    Rect screenArea() const;
    Vec2 windowSize() const { return size; }
    void resize(Vec2 newWindowSize);

    /// Queues an event for the next frame.
    void send(InputEvent event) { events.push_back(std::move(event)); }

    virtual void copyToClipboard(const std::string& text) = 0;

    Quat headRotation;
    SimulatedHeadset headset{*this};
    std::optional<int> targetFrameRate;

protected:
    /// Called when the queue has run empty, to add what the window system has to tell.
    virtual void gatherEvents() {}

private:
    Vec2 size{1, 1};
    ScreenOrientation screenOrientation = ScreenOrientation::landscapeLeft;
    std::deque<InputEvent> events;
    bool hasFrameBegun = false;
};

} // namespace Kesto::Host
