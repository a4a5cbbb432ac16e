/*
 * Drives the input controller and checks where the camera looks, which input module is in charge
 * and how dark the view is. A test starts the controller, moves the simulated head, mouse or keys,
 * posts messages on the bus and lets time pass before it reads the result. The yaw it reads is the
 * head's own turn plus the stored headOffsetRotation, and most checks are about how that sum
 * behaves. Completions and focus messages collect in the fixture's events, so their order can be
 * compared.
 */
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "engine/render/ViewCover.h"
#include "input/InputFixture.h"
#include "input/modules/HeadControllerModule.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

namespace Kesto::Testing {

using namespace Notify;

namespace {

struct Head : InputFixture {
    // The name lands in events when the fade completes, not when it is posted, so the list shows
    // the order of completion. It is captured by value because this call may have returned long
    // before.
    void fade(float alpha, float duration, const std::string& name)
    {
        compose<FadeCamera>(alpha, duration).onCompletion(*this, [this, name] { events.push_back(name); }).post();
    }

    /// Of the darkest cover.
    float darkness()
    {
        float alpha = 0;
        // Starting from 0 and keeping the greatest alpha means that no live cover at all counts as
        // clear.
        root().forEachLive<ViewCover>([&](const ViewCover& cover) { alpha = std::max(alpha, cover.color.a); });
        return alpha;
    }

    float ringScale() { return root().find("Loading Ring")->localScale.x; }

    // Call it once a switch has played out, since a cover that is still fading fails the last
    // check. In VR the screen module must not be live at all, which is more than not being
    // primary.
    void expectSettledIn(ViewMode mode)
    {
        const bool isVR = mode == ViewMode::vr;
        EXPECT_EQ(core().globalState.viewMode.value(), mode);
        EXPECT_EQ(core().globalState.inputType.value(), isVR ? InputType::gaze : InputType::touch);
        EXPECT_EQ(Camera::main()->isStereo, isVR);
        EXPECT_EQ(root().find("Reticle")->isActive(), isVR);
        EXPECT_EQ(registry().primaryInputModule.value(), isVR ? registry().headModule : registry().screenModule);
        EXPECT_EQ(registry().screenModule->isLive(), !isVR);
        EXPECT_EQ(darkness(), 0);
    }
};

TEST_F(Head, CardboardStartsInPhoneModeAndIOSAsksForNinetyFrames)
{
    device.facts.kind = DeviceKind::iOS;
    start();
    expectSettledIn(ViewMode::phone);
    EXPECT_EQ(registry().devices, (std::vector{registry().headModule, registry().screenModule}));
    EXPECT_FALSE(registry().hasPhysicalButtons);
    EXPECT_EQ(display.targetFrameRate, 90);

    dynamic_cast<HeadControllerModule&>(*registry().headModule).printOrientation();
    VLogger::flush();
    EXPECT_TRUE(log.contains("TRACKING : head - "));
}

TEST_F(Head, APlatformWithoutModulesIsRefused)
{
    // boot() rather than start(), because start() would call init itself and the exception would
    // escape the check.
    boot();
    core().config.runtime.platform = Configuration::Platform::undefined;
    EXPECT_THROW(input.init(nullptr, nullptr), KestoException);

    // The fixture's destructor takes down its own controller and not this one, hence the deinit
    // below although init has thrown.
    MVC::InputController other;
    core().config.runtime.platform = Configuration::Platform::vive;
    EXPECT_THROW(other.init(nullptr, nullptr), std::logic_error);
    other.deinit();
}

TEST_F(Head, AFadeFinishesOnTimeAndOnlyALongDarkShowsTheRing)
{
    start();
    // The view is clear already, so the completion comes within the post and the five seconds are
    // not waited out.
    fade(0, 5, "clear already");
    EXPECT_EQ(takeEvents(), Events{"clear already"});

    // Silent at 0.65 s and reported by 0.75 s. The ring is still absent 0.95 s after the fade's
    // end (1.65 - 0.7) and has its full size after 1.45 s.
    fade(1, 0.7f, "dark");
    play(0.65);
    EXPECT_EQ(events, Events{});
    play(0.1);
    EXPECT_EQ(events, Events{"dark"});
    EXPECT_EQ(darkness(), 1);
    play(0.9);
    EXPECT_EQ(ringScale(), 0);
    play(0.5);
    EXPECT_EQ(ringScale(), 1);
    EXPECT_GT(screenshot().average({{620, 340}, {660, 380}}).r, 0.01f) << "the ring lies over the cover";

    fade(0.05f, 0.5f, "almost clear");
    play(3);
    EXPECT_EQ(ringScale(), 0);
}

TEST_F(Head, FadesThatReplaceEachOtherAllFinish)
{
    start();
    fade(1, 1, "first");
    play(0.2);
    fade(0, 0.2f, "second");
    play(0.3);
    EXPECT_EQ(events, Events{"second"});
    play(3);
    EXPECT_EQ(takeEvents(), (Events{"second", "first"}));
    EXPECT_EQ(darkness(), 0);

    fade(1, 0.5f, "dark");
    // No frame has passed since the fade before, so the view is still clear and this one has
    // nothing to do. It completes ahead of the fade it replaces, and its target is the one that
    // lasts.
    fade(0, 0.5f, "as it is");
    play(3);
    EXPECT_EQ(events, (Events{"as it is", "dark"}));
    EXPECT_EQ(darkness(), 0);
    EXPECT_EQ(ringScale(), 0);
}

TEST_F(Head, ASceneChangeFacesTheNewStopWhicheverWayTheHeadIsTurned)
{
    start();
    for (const ViewMode mode : {ViewMode::phone, ViewMode::vr}) {
        switchTo(mode);
        turnHead(toEuler(display.headRotation).y + 30);
        play(1);
        post<SceneWillChange>();
        frames();
        EXPECT_NEAR(yaw(), 30, 0.1f) << "the first stop leaves the view alone";

        compose<SceneWillChange>(&input).onCompletion(*this, [this] { events.push_back("done"); }).post();
        EXPECT_NEAR(yaw(), 0, 0.01f);
        // In the first round the head stays at 30 and the offset supplies the rest: 30 + 330 =
        // 360, which is yaw 0.
        EXPECT_NEAR(offset().y, 330, 0.01f);
        play(0.3);
        EXPECT_EQ(events, Events{});
        play(0.1);
        EXPECT_EQ(takeEvents(), Events{"done"});
    }
}

TEST_F(Head, ItTurnsTowardsAPointAndStaysThere)
{
    start();
    turnHead(20, 5);
    post<SetLookAt>(fromEuler({-15, -100, 0}) * Vec3(0, 0, 4), 0.7f);
    play(2);
    EXPECT_NEAR(yaw(), -100, 0.05f);
    EXPECT_NEAR(pitch(), -15, 0.05f);

    switchTo(ViewMode::vr);
    turnHead(50, 5);
    post<SetLookAt>(fromEuler({-15, 70, 0}) * Vec3(0, 0, 4), 0.7f);
    // No frame is played after the post, so in VR the view jumps. The pitch stays at the head's
    // own 5 although the point lies at -15.
    EXPECT_NEAR(yaw(), 70, 0.05f);
    EXPECT_NEAR(pitch(), 5, 0.05f) << "a headset's horizon is never tilted";
}

TEST_F(Head, GazeFocusChangesTwiceASecondAtMost)
{
    start();
    switchTo(ViewMode::vr);
    addBall("A", 30);
    addBall("B", 60);
    addHandler<FocusObject>(*this, [this](FocusObject& note) { events.push_back("+" + note.target->name); });
    addHandler<UnfocusObject>(*this, [this](UnfocusObject& note) { events.push_back("-" + note.target->name); });

    turnHead(30);
    play(0.2);
    // The gaze reaches B after 0.2 s, but at 0.45 s the change to A is less than half a second
    // old, so B has to wait although it has been looked at for 0.25 s.
    turnHead(60);
    play(0.25);
    EXPECT_EQ(takeEvents(), (Events{"-Background Collider", "+A"}));
    play(2);
    EXPECT_EQ(takeEvents(), (Events{"-A", "+B"}));
}

TEST_F(Head, TheYawIsCarriedIntoVRAndBack)
{
    start();
    turnHead(40);
    // The head's 40 and the offset's 25 make the 65 below. The offset's pitch of 20 is dropped on
    // the way into VR.
    core().globalState.headOffsetRotation = Vec3(20, 25, 0);
    switchTo(ViewMode::vr);
    expectSettledIn(ViewMode::vr);
    EXPECT_NEAR(yaw(), 65, 0.05f);
    EXPECT_NEAR(pitch(), 0, 0.05f);

    turnHead(-50, 10);
    frames();
    EXPECT_NEAR(yaw(), -25, 0.05f) << "in the very next frame";

    key(Key::escape);
    play(2);
    expectSettledIn(ViewMode::phone);
    EXPECT_NEAR(yaw(), -25, 0.05f);

    key(Key::escape);
    post<ChangeViewMode>(ViewMode::undefined);
    play(0.3);
    expectSettledIn(ViewMode::phone);
}

TEST_F(Head, TheLastOfQuickSwitchesDecidesAtWhateverMomentItComes)
{
    start();
    turnHead(40);
    core().globalState.headOffsetRotation = Vec3(0, 25, 0);
    ViewMode last = ViewMode::vr;
    // These are the frames that pass between a request for the other mode and the one that takes
    // it back; with 0 both come in the same frame.
    for (const int framesBetween : {0, 20, 42, 43, 44, 45, 50, 56, 57, 58, 80, 100}) {
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(framesBetween);
            const ViewMode other = last == ViewMode::vr ? ViewMode::phone : ViewMode::vr;
            post<ChangeViewMode>(other);
            frames(framesBetween);
            switchTo(last);
            expectSettledIn(last);
            EXPECT_NEAR(yaw(), 65, 0.05f);
            // Settling in the other mode and swapping the roles makes the next pass run the
            // opposite way. The very first pass differs: its first post asks for phone mode, which
            // is already in force.
            switchTo(last = other);
        }
    }
}

TEST_F(Head, AFadeAndASwitchLeaveEachOtherAlone)
{
    start();
    post<ChangeViewMode>(ViewMode::vr);
    play(0.3);
    // Posted in the middle of the switch. The switch has to clear its own cover at the end and
    // leave this one, which goes with the next fade to 0.
    fade(1, 0.2f, "dark");
    play(3);
    EXPECT_TRUE(Camera::main()->isStereo);
    EXPECT_EQ(darkness(), 1) << "whoever covered the view has not uncovered it yet";

    post<ChangeViewMode>(ViewMode::phone);
    fade(0, 0.2f, "clear");
    play(3);
    expectSettledIn(ViewMode::phone);
    EXPECT_EQ(events, (Events{"dark", "clear"}));
}

TEST_F(Head, OnlyThePhonesHotspotScreenBlursTheScene)
{
    start();
    post<RequestUI>(MVC::UIType::hotspot);
    post<DismissUI>(MVC::UIType::main);
    EXPECT_TRUE(Camera::main()->blursBackground);
    post<DismissUI>(MVC::UIType::hotspot);
    EXPECT_FALSE(Camera::main()->blursBackground);

    switchTo(ViewMode::vr);
    post<RequestUI>(MVC::UIType::hotspot);
    EXPECT_FALSE(Camera::main()->blursBackground);
    post<SetBlurBackground>(true);
    EXPECT_TRUE(Camera::main()->blursBackground);
}

TEST_F(Head, TheEditorLooksAroundWithAltAndRollsWithTheArrows)
{
    device.facts.kind = DeviceKind::editorMac;
    start();
    holdKey(Key::leftAlt);
    // At 0.3 degrees a pixel, 100 across gives yaw 30 and 50 in y gives pitch -15; negative pitch
    // looks up.
    display.send(MouseMoveEvent{.delta = {100, 50}});
    frames();
    EXPECT_FALSE(display.isCursorVisible);
    releaseKey(Key::leftAlt);
    EXPECT_TRUE(display.isCursorVisible);
    play(2);
    EXPECT_NEAR(yaw(), 30, 0.05f);
    EXPECT_NEAR(pitch(), -15, 0.05f);

    // Four presses overrun both limits: from -90 the right arrow leads to 0, 90 and 180, and the
    // fourth press changes nothing.
    for (const auto& [arrow, limit] : {std::pair(Key::leftArrow, -90), std::pair(Key::rightArrow, 180)}) {
        for (int i = 0; i < 4; ++i)
            key(arrow);
        EXPECT_EQ(offset().z, limit);
    }
}

TEST_F(Head, InTheEditorASwitchKeepsThePitchAndRollOfTheKeys)
{
    device.facts.kind = DeviceKind::editorMac;
    start();
    holdKey(Key::leftAlt);
    display.send(MouseMoveEvent{.delta = {100, 50}});
    frames();
    releaseKey(Key::leftAlt);
    key(Key::rightArrow);
    const Vec3 keyed = offset();
    ASSERT_EQ(keyed.z, 90);

    for (const ViewMode mode : {ViewMode::vr, ViewMode::phone}) {
        switchTo(mode);
        play(1);
        EXPECT_EQ(core().globalState.viewMode.value(), mode);
        EXPECT_EQ(offset(), keyed);
        EXPECT_NEAR(pitch(), -15, 0.05f);
        EXPECT_NEAR(yaw(), 30, 0.05f);
        EXPECT_NEAR(toEuler(Camera::main()->node().worldRotation()).z, 90, 0.05f);
        EXPECT_EQ(display.headset.loadedDevice, mode == ViewMode::vr ? "Cardboard" : "None")
            << "the phone's viewer is not loaded again";
    }
}

} // namespace

} // namespace Kesto::Testing
