/*
 * Checks how a headset user points and clicks, by resting the gaze on something or with a Daydream
 * or Gear VR controller. A test starts on one platform, places balls at known yaws, turns the head
 * or touches the simulated pad, and compares what listeners wrote to events, in order. Reticle and
 * ring are judged by screenshot pixels of the two eyes. Since dwells run on played time, the
 * seconds given to play() decide whether a click may have happened yet.
 */
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "input/InputFixture.h"
#include "input/gaze/GazeClick.h"
#include "input/gaze/Reticle.h"
#include "input/triggers/GazeVRButton.h"
#include "input/triggers/KestoEventTrigger.h"

namespace Kesto::Testing {

using namespace Notify;

namespace {

// The centres of the two halves of a 1280 by 720 screen, one half for each eye.
constexpr Vec2 leftEye(320, 360);
constexpr Vec2 rightEye(960, 360);

struct Headset : InputFixture {
    void startCardboard()
    {
        start();
        switchTo(ViewMode::vr);
    }

    /// A ball that records its downs, clicks and ups.
    Node& addButton(const std::string& name, float atYaw)
    {
        Node& ball = addBall(name, atYaw);
        auto& trigger = ball.add<KestoEventTrigger>();
        using enum PointerEventType;
        for (const auto& [type, verb] : {std::pair(down, "down "), {click, "click "}, {up, "up "}})
            trigger.addListener(type, *this, [this, text = verb + name] { events.push_back(text); });
        return ball;
    }

    // Notes presses and skips releases, so one pulse of a button gives one entry. The state
    // belongs to a module: after a hand-over to another module this has to be called again for the
    // new primary().
    void recordButtons(ControllerState& state)
    {
        const auto record = [this](ControllerState::Button& button, const char* name) {
            button.isPressed.addObserver(*this, [this, name](bool isPressed) {
                if (isPressed)
                    events.push_back(name);
            });
        };
        record(state.buttons.b, "back");
        record(state.buttons.c, "options");
    }

    void holdTouchpad(double seconds)
    {
        press(leftEye);
        play(seconds);
        release();
    }

    /// Where the left eye sees that yaw while the head looks ahead.
    static Vec2 seenAt(float degrees)
    {
        // Half the height, 360 pixels, spans 30 degrees: a yaw of 15 lands 167 pixels right of the
        // centre, at x = 487. Beyond about 27 degrees the point leaves the left eye's half.
        return leftEye + Vec2(360 * std::tan(glm::radians(degrees)) / std::tan(glm::radians(30.0f)), 0);
    }

    bool hasBeam()
    {
        // The picture itself is not used; taking it makes sure that the points are read after a
        // render.
        screenshot();
        return !root().find("Reticle")->get<LineRenderer>()->points.empty();
    }
};

TEST_F(Headset, ADwellClicksOnceUntilTheGazeHasLeft)
{
    startCardboard();
    addButton("A", 30);
    turnHead(30);
    // Still short of a dwell. The 5 s that follow would hold several, yet one click is expected,
    // because the gaze has to leave the ball before it counts again.
    play(1.15);
    EXPECT_EQ(events, Events{});
    play(5);
    EXPECT_EQ(takeEvents(), (Events{"down A", "click A", "up A"}));

    turnHead(0);
    play(0.3);
    turnHead(30);
    play(1.5);
    EXPECT_EQ(takeEvents(), (Events{"down A", "click A", "up A"}));
}

TEST_F(Headset, EachOfTwoNeighboursGetsAWholeDwellAndAPressAlwaysEnds)
{
    startCardboard();
    addButton("A", 30);
    addButton("B", 35);
    turnHead(30);
    // Two seconds of gaze in total but one on each ball, so nothing may fire: the dwell begins
    // anew on B.
    play(1);
    turnHead(35);
    play(1);
    EXPECT_EQ(events, Events{});

    // Stops at the press on B. Turning away now must end that press with an up and no click before
    // A gets a dwell of its own.
    ASSERT_TRUE(playUntil([&] { return !events.empty(); }));
    turnHead(30);
    play(1.5);
    EXPECT_EQ(events, (Events{"down B", "up B", "down A", "click A", "up A"}));
}

TEST_F(Headset, TagsAndLayersKeepADwellFromClicking)
{
    startCardboard();
    Node& ball = addButton("A", 30);
    const auto& reticle = *root().getInChildren<Reticle>();
    struct Case {
        std::string_view tag, layer;
        bool widens;
        float alpha;
    };
    // A tag keeps the reticle from widening and may hide it, while these layers let it widen. None
    // of the four may click, which the single check after the loop covers.
    for (const Case& each : {Case{Tag::nonInteractive, "", false, 1}, {Tag::hideReticle, "", false, 0},
             {"", Layer::noFuze, true, 1}, {"", Layer::navigationSphere, true, 1}}) {
        ball.tag = each.tag;
        ball.layer = each.layer;
        turnHead(30);
        play(2);
        EXPECT_EQ(reticle.isOverInteractive(), each.widens);
        EXPECT_EQ(reticle.color().a, each.alpha);
        turnHead(0);
        play(1);
    }
    EXPECT_EQ(events, Events{});
}

TEST_F(Headset, BothEyesSeeTheReticleAndItsRingRunsDownClockwise)
{
    startCardboard();
    for (const Vec2& eye : {leftEye, rightEye})
        EXPECT_TRUE(looksLike(pixel(eye), Color::white()));

    post<FadeCamera>(1.0f, 0.1f);
    play(0.8);
    EXPECT_TRUE(looksLike(pixel(leftEye), Color::black()));
    post<FadeCamera>(0.0f, 0.1f);
    play(1);

    addButton("A", 0);
    // The ring is partly run down. Clockwise from the top it passes the right side first, so 16.5
    // pixels to the right it is down to about 0.3 while the left is still bright.
    play(0.75);
    // At that distance each eye sees it two pixels nearer the nose.
    for (const Vec2& centre : {leftEye + Vec2(2, 0), rightEye - Vec2(2, 0)}) {
        EXPECT_LT(pixel(centre).r, 0.1f);
        EXPECT_GT(pixel(centre - Vec2(16.5f, 0)).r, 0.9f);
        EXPECT_NEAR(pixel(centre + Vec2(16.5f, 0)).r, 0.3f, 0.1f);
    }
}

TEST_F(Headset, ARingCanRunTheOtherWayFromTheBottomInColoursOfItsOwn)
{
    startCardboard();
    GazeClick& dwell = *root().getInChildren<GazeClick>();
    dwell.rotationStart = GazeClick::RotationStart::bottom;
    dwell.rotationDirection = GazeClick::RotationDirection::counterclockwise;
    dwell.useOriginalColor = false;
    dwell.fillColor = Color::hex(0xFF0000);
    dwell.backgroundColor = Color::hex(0x0000FF);

    addButton("A", 0);
    play(0.65);
    const Vec2 centre = leftEye + Vec2(2, 0);
    // 11.7 pixels both ways is again a radius of about 16.5. Counterclockwise from the bottom the
    // lower right comes first and already shows the background, while both left-hand samples still
    // have the fill colour.
    EXPECT_TRUE(looksLike(pixel(centre + Vec2(11.7f, -11.7f)), dwell.backgroundColor));
    EXPECT_TRUE(looksLike(pixel(centre + Vec2(-11.7f, -11.7f)), dwell.fillColor));
    EXPECT_TRUE(looksLike(pixel(centre + Vec2(-11.7f, 11.7f)), dwell.fillColor));
}

TEST_F(Headset, AGazeButtonActsWhenItsRingIsFull)
{
    startCardboard();
    Node& ball = addBall("Button", 30);
    auto& button = ball.add<GazeVRButton>();
    button.image = &ball.addChild("Image").add<Image>();
    button.fillerImage = &ball.addChild("Filler").add<Image>();
    button.fillerImage->fillAmount = 0;
    button.setTriggerAction({*this, [this] { events.push_back("action"); }});
    // Looks at the button for that long, then away for 0.6 s so that the next call starts afresh,
    // and returns how often the action ran.
    const auto watchFor = [&](double seconds) {
        turnHead(30);
        play(seconds);
        turnHead(0);
        play(0.6);
        return takeEvents().size();
    };

    EXPECT_EQ(watchFor(0.8), 0u);
    EXPECT_EQ(button.fillerImage->fillAmount, 0);
    EXPECT_EQ(watchFor(3), 1u);
    button.hide();
    play(0.6);
    EXPECT_EQ(watchFor(3), 0u);
    button.show();
    play(0.6);
    EXPECT_EQ(watchFor(3), 1u);
}

TEST_F(Headset, TheDaydreamControllerPointsClicksAndPulsesItsButtons)
{
    start(VrPlatform::daydream);
    EXPECT_TRUE(Camera::main()->isStereo);
    EXPECT_TRUE(registry().hasPhysicalButtons);
    EXPECT_EQ(core().globalState.inputType.value(), InputType::daydream);
    recordButtons(primary());
    recordPointerStates(primary());

    // The offset turns the whole view by 90, so a ball at 105 appears 15 degrees right of the
    // centre, where the tap goes.
    core().globalState.headOffsetRotation = Vec3(0, 90, 0);
    addButton("A", 105);
    tap(seenAt(15));
    EXPECT_EQ(takeEvents(), (Events{"down A", "up A", "click A"}));
    EXPECT_TRUE(hasBeam());

    holdTouchpad(1.2);
    key(Key::escape);
    EXPECT_EQ(takeEvents(), (Events{"options", "back"}));

    press(leftEye);
    // 150 pixels count as 1, so 75 gives 0.5. The axes are limited separately: -300 would be -2
    // and stops at -1.
    moveFinger(leftEye + Vec2(75, -300));
    EXPECT_TRUE(primary().touch.isActive && primary().touch.isPressed);
    EXPECT_EQ(primary().touch.current.value(), Vec2(0.5f, -1));
    release();
    EXPECT_FALSE(primary().touch.isActive || primary().touch.isPressed);
}

TEST_F(Headset, TheGearVRTouchpadTapsOrCallsTheOptions)
{
    start(VrPlatform::gearVR);
    post<SceneDidChange>();
    play(1.1);
    addBall("A", 15);
    display.send(MouseMoveEvent{seenAt(15)});
    addHandler<FocusObject>(*this, [this](FocusObject& note) {
        events.push_back((note.isController ? "hand on " : "gaze on ") + note.target->name);
    });
    play(1);
    EXPECT_EQ(takeEvents(), Events{"hand on A"});

    recordButtons(primary());
    recordPointerStates(primary());
    press(seenAt(15));
    // 0.4 s still counts as a trigger; the hold of 1.2 s further down calls the options instead
    // and triggers nothing.
    play(0.4);
    release();
    EXPECT_EQ(takeEvents(), (Events{"triggered A", "free A"}));

    press(seenAt(15));
    play(1.2);
    release();
    key(Key::escape);
    EXPECT_EQ(takeEvents(), (Events{"options", "back"}));
}

TEST_F(Headset, AButtonIsFoundByItsModeOnceItHasBeenPressed)
{
    start(VrPlatform::daydream);
    ControllerState::Buttons& buttons = primary().buttons;
    int edges = 0;
    for (int press = 0; press < 2; ++press) {
        // The same owner and mode are registered again on the second pass. That must not count
        // double: the presses give 1 + 1 edges, where two live observers would bring the total to
        // 3.
        buttons.addObserver(*this, ActivationMode::deactivate, [&](bool, bool) { ++edges; });
        key(Key::escape);
    }
    buttons.removeObserver(*this, ActivationMode::deactivate);
    key(Key::escape);
    EXPECT_EQ(edges, 2);
}

TEST_F(Headset, TheGearVRHeadTakesOverWhileTheControllerIsAway)
{
    start(VrPlatform::gearVR);
    const auto isHeadPrimary = [] { return registry().primaryInputModule.value() == registry().headModule; };
    EXPECT_TRUE(isHeadPrimary()) << "before the first stop";
    int handOvers = 0;
    addHandler<UpdateRayTransform>(*this, [&] { ++handOvers; });

    // The second stop finds the controller in charge already, so the count of hand-overs stays at
    // 1.
    for (int location = 0; location < 2; ++location) {
        post<SceneDidChange>();
        play(3);
        EXPECT_FALSE(isHeadPrimary());
        EXPECT_EQ(handOvers, 1);
    }
    EXPECT_TRUE(hasBeam());

    key(Key::c);
    play(1.1);
    EXPECT_EQ(registry().mainHandModule->controllerHand, ControllerHand::left);
    key(Key::c);
    play(1.1);
    EXPECT_TRUE(isHeadPrimary());
    EXPECT_FALSE(hasBeam());

    addButton("A", 0);
    recordButtons(primary());
    recordPointerStates(primary());
    // The finger lies 20 degrees off the ball, yet A is clicked: with the head in charge the pad
    // only says when, and the gaze says where.
    tap(seenAt(20));
    key(Key::escape);
    EXPECT_EQ(takeEvents(), (Events{"triggered", "free", "down A", "up A", "click A", "back"}));

    post<SceneWillChange>(&input);
    EXPECT_FALSE(root().getInChildren<Reticle>()->isShown);
    play(0.5);
    post<SceneDidChange>(&input);
    EXPECT_TRUE(root().getInChildren<Reticle>()->isShown);
}

TEST_F(Headset, InTheEditorKeysStandForTheGearVRButtons)
{
    device.facts.kind = DeviceKind::editorWindows;
    start(VrPlatform::gearVR);
    recordButtons(primary());
    // Three keys in a row must leave exactly one options and one back, in that order.
    for (const Key each : {Key::escape, Key::m, Key::backspace})
        key(each);
    EXPECT_EQ(events, (Events{"options", "back"}));
}

} // namespace

} // namespace Kesto::Testing
