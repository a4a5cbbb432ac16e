/*
 * Runs the engine one frame at a time on a virtual clock and reads back what it draws. `frames`
 * advances the clock and then runs a frame, and `play` and `playUntil` are built on it, while
 * `waitUntil` runs frames without touching the clock. Pictures go through `capture`, which draws
 * on demand. Exceptions that the engine reports gather in `exceptions`, and the destructor turns
 * those still there into test failures.
 */
#include "support/Harness.h"

#include "engine/render/SceneRenderer.h"
#include "host/Options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace Kesto::Testing {

namespace {

/// Only a failing test waits this long.
constexpr auto realPatience = std::chrono::seconds(40);

} // namespace

Harness::Harness()
    : host(clock, display, {.dataFolder = device.facts.dataFolder})
    , engine(portsWithFakes())
{
    engine.renderer().drawsEveryFrame = false;
    host.divertSound([this](std::span<const Host::Sample> stretch) { soundMixed.emit(stretch); });
    engine.exceptionEscaped.connect(*this, [this](const std::string& text) { exceptions.push_back(text); });
}

Harness::~Harness()
{
    // The `Owner` base is destroyed after the members here, so callbacks left to it could outlive
    // what they refer to.
    dropCallbacks();
    for (const auto& text : exceptions)
        ADD_FAILURE() << "An exception escaped into the frame loop: " << text;
}

// Runs while `engine` is being initialised, so `device`, `connectivity` and `host` must stay
// declared before it.
Ports Harness::portsWithFakes()
{
    Ports ports = host.ports();
    ports.device = &device;
    ports.connectivity = &connectivity;
    return ports;
}

void Harness::setNetwork(Reachability network)
{
    using enum Connectivity::Status;
    device.network = network;
    connectivity.setStatus(network == Reachability::notReachable ? offline : netVerified);
}

void Harness::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        clock.advance(frameSeconds);
        engine.runFrame();
    }
}

void Harness::play(double seconds)
{
    // Rounds to whole frames: 0.25 seconds gives 15, and less than half a frame gives none.
    frames(int(std::lround(seconds / frameSeconds)));
}

bool Harness::playUntil(const std::function<bool()>& condition, double seconds)
{
    const double virtualDeadline = clock.seconds() + seconds;
    const auto realDeadline = std::chrono::steady_clock::now() + realPatience;
    while (!condition()) {
        if (clock.seconds() > virtualDeadline) {
            if (std::chrono::steady_clock::now() > realDeadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        frames();
    }
    return true;
}

bool Harness::waitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + realPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine.runFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

Screenshot Harness::screenshot()
{
    return capture({{0, 0}, display.screenSize()});
}

Color Harness::pixel(Vec2 screenPoint)
{
    if (!Rect{{0, 0}, display.screenSize()}.contains(screenPoint))
        throw std::out_of_range("The point is off the screen");
    // The point (10.7, 3.2) becomes the rect from (10, 3) to (11, 4), a picture of one pixel.
    return capture({glm::floor(screenPoint), glm::floor(screenPoint) + 1.0f}).at({0, 0});
}

Screenshot Harness::capture(Rect screenPart)
{
    engine.renderer().drawIfChanged();
    const Vec2 corner = display.screenArea().min;
    return {int(screenPart.width()), int(screenPart.height()),
        display.readPixels({corner + screenPart.min, corner + screenPart.max})};
}

} // namespace Kesto::Testing
