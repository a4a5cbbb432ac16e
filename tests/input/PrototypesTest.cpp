/*
 * Exercises four prototype components on a bare booted core, without the input controller. Each
 * test builds the few nodes its component needs, feeds it a head pose, a drag or an event, and
 * compares the transforms or the alpha that come out after some frames.
 */
#include "engine/ui/CanvasGroup.h"
#include "input/prototypes/ControllerTracking.h"
#include "input/prototypes/InputTrackTest.h"
#include "input/prototypes/PolarProjector.h"
#include "input/prototypes/VRInterfaceView.h"
#include "support/CoreHarness.h"

#include <numbers>

namespace Kesto::Testing {

namespace {

struct Prototypes : testing::Test, BootedCore {};

// Compares plain numbers, also for Euler angles, so 359.999 is not near 0.
bool isNear(Vec3 seen, Vec3 expected)
{
    return glm::distance(seen, expected) < 0.01f;
}

TEST_F(Prototypes, TheTrackTestAddsTouchToTheSensorAndLimitsOnlyTheTilt)
{
    Node& head = root().addChild("Head");
    Node& camera = head.addChild("Camera");
    head.add<InputTrackTest>(head, camera);
    play(0.5);
    EXPECT_EQ(display.headset.loadedDevice, "Cardboard");
    EXPECT_FALSE(display.headset.isEnabled());

    drag({1200, 700}, {200, 20}, 0.25, 0.1);
    display.headRotation = fromEuler({5, 10, 20});
    frames();
    // The drag covers 1000 pixels to the left and adds 200 degrees of yaw to the sensor's 10,
    // while the tilt stops at 50. The sensor's roll of 20 goes to the camera and not to the head.
    EXPECT_TRUE(isNear(toEuler(head.localRotation), {50, 210, 0}));
    EXPECT_TRUE(isNear(toEuler(camera.localRotation), {0, 0, 20}));
}

TEST_F(Prototypes, TheProjectorPlacesItsCursorByRadians)
{
    auto& projector = root().addChild("Projector").add<PolarProjector>([](Node& cursor) { cursor.name = "Dot"; });
    projector.radius = 2;
    projector.azimuth = 0;
    frames();
    EXPECT_TRUE(isNear(root().find("Dot")->localPosition, {2, 0, 0}));

    projector.azimuth = std::numbers::pi_v<float> / 2;
    projector.elevation = std::numbers::pi_v<float> / 6;
    frames();
    // With radius 2 the height is 2 sin 30° = 1 and the rest 2 cos 30° = 1.732, which a quarter
    // turn of azimuth moves from x to z.
    EXPECT_TRUE(isNear(root().find("Dot")->localPosition, {0, 1, 1.732f}));
}

TEST_F(Prototypes, TrackedHandsStayBesideTheHeadAndTurnWithTheirControllers)
{
    Node& body = root().addChild("Body");
    Node& left = body.addChild("Left");
    Node& right = body.addChild("Right");
    body.add<ControllerTracking>(left, right);
    core().globalState.headOffsetRotation = Vec3(0, 90, 0);
    display.headRotation = fromEuler({0, 90, 0});
    display.headset.aim = fromEuler({-90, 0, 0});
    frames();
    // Offset and head add up to half a turn, so the left hand has a positive x and both hands a
    // negative z. The aim of -90 points straight up.
    EXPECT_TRUE(isNear(left.worldPosition(), {0.25f, -0.5f, -0.2f}));
    EXPECT_TRUE(isNear(right.worldPosition(), {-0.25f, -0.5f, -0.2f}));
    EXPECT_TRUE(isNear(right.forward(), {0, 1, 0}));
}

TEST_F(Prototypes, TheMenuShowsWhileTheGazeIsDownAndKeepsItsFirstYaw)
{
    Node& menu = root().addChild("Menu");
    auto& group = menu.add<CanvasGroup>();
    group.alpha = 0;
    auto& mock = menu.add<MockInputView>();
    menu.add<VRInterfaceView>(VRInterfaceModel{menu, group}, mock);
    frames();
    const auto look = [&](float pitch, float yaw, MockInputModel::ViewMode mode = MockInputModel::ViewMode::vr) {
        mock.model.onHeadUpdateEvent.emit({.viewMode = mode, .headOrientation = fromEuler({pitch, yaw, 0})});
        play(0.4);
        return group.alpha;
    };

    EXPECT_EQ(look(30, 0, MockInputModel::ViewMode::phone), 0);
    EXPECT_EQ(look(-30, 0), 0);
    EXPECT_EQ(look(30, 40), 1);
    // The menu is open already, so the new yaw of 80 must not move it from the 40 at which it
    // appeared.
    EXPECT_EQ(look(35, 80), 1);
    EXPECT_NEAR(toEuler(menu.localRotation).y, 40, 0.01f);
    EXPECT_EQ(look(20, 80), 0);
    EXPECT_FALSE(group.interactable);
}

} // namespace

} // namespace Kesto::Testing
