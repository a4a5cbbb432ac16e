/*
 * Boots a core with an input controller on a simulated device and gives input tests short ways to
 * turn the head, switch modes and place targets. A test calls start() first, since registry(),
 * primary() and the camera angles read what booting and init set up. Whatever a test records goes
 * to events, in the order it happened.
 */
#pragma once

#include "bus/InputMessages.h"
#include "engine/render/Camera.h"
#include "input/DeviceRegistry.h"
#include "input/InputController.h"
#include "support/CoreHarness.h"

namespace Kesto::Testing {

using Events = std::vector<std::string>;

/// A core with the input controller and nothing else on the stage.
struct InputFixture : testing::Test, CoreHarness {
    // Runs after a test that failed or never called start() as well, and undoes start() in reverse
    // order.
    ~InputFixture() override
    {
        input.dematerialize();
        input.deinit();
    }

    /// Returns when the start's own cover has cleared.
    void start(VrPlatform platform = VrPlatform::cardboard)
    {
        device.facts.vrPlatform = platform;
        boot();
        input.init(std::make_shared<MVC::InputModel>(), nullptr);
        input.materialize();
        play(2);
    }

    // Two seconds let the switch play out. A test that wants to look at the middle of one posts
    // the message itself.
    void switchTo(ViewMode mode)
    {
        post<Notify::ChangeViewMode>(mode);
        play(2);
    }

    static DeviceRegistry& registry() { return *core().deviceRegistry; }
    // Looked up at every call, so it follows a hand-over, while a reference kept from earlier
    // stays with the old module.
    static ControllerState& primary() { return registry().primaryInputModule.value()->controllerState; }
    static Vec3 offset() { return core().globalState.headOffsetRotation; }

    /// Both from -180 to 180.
    static float pitch() { return deltaDegrees(0, toEuler(Camera::main()->node().worldRotation()).x); }
    static float yaw() { return deltaDegrees(0, toEuler(Camera::main()->node().worldRotation()).y); }

    void turnHead(float toYaw, float toPitch = 0) { display.headRotation = fromEuler({toPitch, toYaw, 0}); }

    /// A collider of about six degrees, on the horizon.
    Node& addBall(std::string name, float atYaw)
    {
        Node& ball = root().addChild(std::move(name));
        ball.localPosition = fromEuler({0, atYaw, 0}) * Vec3(0, 0, 10);
        ball.add<SphereCollider>();
        return ball;
    }

    void recordPointerStates(ControllerState& state)
    {
        state.pointerState.addObserver(*this, [this, &state](PointerState current) {
            // Indexed by the enum's value, so the order must match PointerState. With nothing hit,
            // the state's name stands alone.
            constexpr const char* names[] = {"undefined", "free", "focused", "attached", "triggered"};
            const Node* hit = state.raycastHit.value().node();
            events.push_back(names[std::size_t(current)] + (hit ? " " + hit->name : ""));
        });
    }

    Events takeEvents() { return std::exchange(events, {}); }

    MVC::InputController input;
    Events events;
};

} // namespace Kesto::Testing
