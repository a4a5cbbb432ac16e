#pragma once

#include "engine/Engine.h"
#include "engine/Node.h"
#include "host/LinuxHost.h"
#include "host/OffscreenDisplay.h"
#include "support/CapturedLog.h"
#include "support/FakeDevice.h"
#include "support/Screenshot.h"
#include "support/VirtualClock.h"

namespace Kesto::Testing {

/// The engine on the real host, offscreen and on a virtual clock. It owns a test's callbacks, and fails the test when
/// an exception escapes into the frame loop and is not taken with `takeExceptions`.
class Harness : public Owner {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    Harness();
    ~Harness();

    CapturedLog log;
    VirtualClock clock;
    FakeDevice device;
    FakeConnectivity connectivity;
    /// What the mixer has just played; a SoundRecorder listens to it.
    Signal<std::span<const Host::Sample>> soundMixed;
    /// Takes input events with `send`, and stands for the head sensor with `headRotation`.
    Host::OffscreenDisplay display{{1280, 720}};
    Host::LinuxHost host;
    Engine engine;

    Node& root() { return engine.root(); }

    /// Changes the device's network, and has the connectivity verifier notice at once.
    void setNetwork(Reachability);

    void frames(int count = 1);
    /// Plays this much virtual time.
    void play(double seconds);

    /// Plays frames until `condition` holds, and says whether it did. It gives up only when both `seconds` of virtual
    /// time and a generous real time have passed, since other threads and the network keep real time.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Like `playUntil`, but the virtual clock stands still: for waits on other threads that no timer may overtake.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

    /// The screen, drawn as the scene stands now. Frames draw nothing by themselves, unless the engine's renderer is
    /// told to draw every frame.
    Screenshot screenshot();
    Color pixel(Vec2 screenPoint);
    void saveScreenshot(const std::filesystem::path& png) { screenshot().savePng(png); }

    std::vector<std::string> takeExceptions() { return std::exchange(exceptions, {}); }

private:
    Ports portsWithFakes();
    Screenshot capture(Rect screenPart);

    std::vector<std::string> exceptions;
};

} // namespace Kesto::Testing
