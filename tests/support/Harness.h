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

    /// The widget that `name` means: a node's name, after those of any of its ancestors if need be, as in
    /// "Options/Close". Of several, one that a finger can reach comes first, then one that is visible. None throws.
    Node& widget(std::string_view name);
    /// Whether its middle is on the screen, and it is neither inactive, scaled to nothing nor in a transparent group.
    bool isVisible(std::string_view name);
    /// Whether a finger on its middle would reach it.
    bool canTap(std::string_view name);
    /// Its middle, in pixels. Throws, saying why, if a finger there would not reach it.
    Vec2 locate(Node&);
    Vec2 locate(std::string_view name) { return locate(widget(name)); }
    /// The middles, in pixels, of everything that a finger can reach and press now.
    std::vector<Vec2> pressablePlaces();

    // Each of these sends the window's own events, and plays the frames that take them.
    void tap(std::string_view name) { tap(locate(name)); }
    void tap(Node& node) { tap(locate(node)); }
    void tap(Vec2 screenPoint);
    void press(Vec2 screenPoint, int finger = 0);
    void moveFinger(Vec2 screenPoint, int finger = 0);
    void release(int finger = 0);
    /// Lets go while it is moving, which flings a scroll view, unless it is told to rest first.
    void drag(Vec2 from, Vec2 to, double seconds = 0.25, double restSeconds = 0);
    void wheel(Vec2 screenPoint, float stepsAway);
    void key(Key);
    void holdKey(Key);
    void releaseKey(Key);
    /// Throws unless something has asked for the keyboard.
    void type(const std::string& text);

    std::vector<std::string> takeExceptions() { return std::exchange(exceptions, {}); }

private:
    Ports portsWithFakes();
    Screenshot capture(Rect screenPart);

    std::vector<std::string> exceptions;
    std::map<int, Vec2> fingers;
};

} // namespace Kesto::Testing
