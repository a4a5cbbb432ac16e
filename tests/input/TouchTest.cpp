/*
 * Checks what fingers do in phone mode: panning, taps, swipes, and touches shared with screens and
 * links. Gestures are given in screen pixels with y pointing up, and the results are read from the
 * head offset, the primary module's state or the recorded events. A tap passes through several
 * pointer states, so tests play a few frames before they expect its last events.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "input/InputFixture.h"
#include "input/triggers/Kesto3DEventTrigger.h"
#include "input/triggers/KestoEventTrigger.h"
#include "input/triggers/KestoOpenHyperLink.h"
#include "presentation/widgets/Widgets.h"

#include <algorithm>

namespace Kesto::Testing {

using namespace Notify;

namespace {

constexpr Vec2 middle(640, 360);

struct Touch : InputFixture {
    // Every test here begins started, in phone mode and with the view clear, so device facts
    // cannot be changed before booting.
    Touch() { start(); }

    Node& addScreen()
    {
        Node& screen = root().addChild("Screen");
        screen.add<Canvas>();
        return screen;
    }
};

TEST_F(Touch, ThePanoramaFollowsTheFingerATenthOfADegreeAPixelAndComesToRest)
{
    for (const Vec2& size : {Vec2(1280, 720), Vec2(2400, 1080)}) {
        display.resize(size);
        core().globalState.headOffsetRotation = Vec3(0);
        play(2);
        // At 0.1 degrees a pixel, 140 to the right turns the view 14 to the left and 70 upwards
        // tilts it 7 down, whatever the screen's size.
        drag(size / 2.0f, size / 2.0f + Vec2(140, 70));
        play(2);
        EXPECT_NEAR(yaw(), -14, 0.01f);
        EXPECT_NEAR(pitch(), 7, 0.01f);
    }

    const Quat atRest = Camera::main()->node().localRotation;
    // Exact equality on purpose: at rest not even a tiny remainder of the movement may be applied.
    frames();
    EXPECT_EQ(Camera::main()->node().localRotation, atRest);
}

TEST_F(Touch, PanningFollowsTheFingerOnARolledPhoneAndCanBeSwitchedOff)
{
    display.headRotation = fromEuler({0, 0, 90});
    drag(middle, middle + Vec2(100, 0));
    EXPECT_NEAR(offset().x, 10, 0.01f);
    EXPECT_NEAR(offset().y, 0, 0.01f);

    post<ChangePanMode>(false);
    // With panning off the offset keeps its 10, but the touch itself is still followed to its end.
    drag(middle, middle + Vec2(200, 0));
    EXPECT_NEAR(offset().x, 10, 0.01f);
    EXPECT_EQ(primary().touch.end.value(), middle + Vec2(200, 0));
}

TEST_F(Touch, NoDragTakesTheViewOverAPole)
{
    for (const float way : {1.0f, -1.0f}) {
        core().globalState.headOffsetRotation = Vec3(55 * way, 0, 0);
        play(2);
        // 700 pixels would add 70 degrees to the 55 and reach 125; the view stops at 85. The drag
        // back by 300 pixels then takes off 30 and ends at 55 again.
        drag(middle - Vec2(0, 350 * way), middle + Vec2(0, 350 * way), 0.03);
        play(2);
        EXPECT_NEAR(pitch(), 85 * way, 0.1f);

        drag(middle, middle + Vec2(100, 0));
        EXPECT_EQ(offset().y, 0) << "there it only moves back";
        drag(middle, middle - Vec2(0, 300 * way));
        EXPECT_NEAR(offset().x, 55 * way, 0.1f);
    }
}

TEST_F(Touch, ATapGoesThroughThePointerStatesAndOnTheBackgroundSaysSo)
{
    addBall("Ball", 0);
    recordPointerStates(primary());
    addHandler<BackgroundHit>(*this, [this] { events.push_back("background"); });
    tap(middle);
    frames(2);
    EXPECT_EQ(takeEvents(), (Events{"attached Ball", "free Ball", "triggered Ball", "free Ball"}));

    tap(Vec2(100, 100));
    // Starts on the background as well but is no tap, so the count stays at the one from the line
    // before.
    drag({100, 100}, {300, 100});
    EXPECT_EQ(std::ranges::count(events, "background"), 1);
}

TEST_F(Touch, AScreenKeepsItsOwnTouchesButNotADragThatEndsOnIt)
{
    panel(addScreen(), "Bar", {Anchor::bottomStretch, {0, 100}});
    frames();
    recordPointerStates(primary());
    tap(Vec2(640, 50));
    drag({640, 50}, middle);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(offset(), Vec3(0));

    // A touch that began on the scene has to end properly over the bar, or the pointer would stay
    // attached.
    drag(middle, {640, 50});
    EXPECT_EQ(primary().pointerState.value(), PointerState::free);
    EXPECT_FALSE(primary().touch.isActive);
}

TEST_F(Touch, SwipesHaveEightDirectionsAndTwoFingersDoNotPan)
{
    primary().touch.direction.addObserver(*this, [this](AxisDirection way) { events.emplace_back(nameOf(way)); });
    post<ChangePanMode>(false);
    // The first four lie close to the borders of even eighths: (0.3, 0.95) is at 72.5 degrees,
    // just past 67.5, and still Up, while (0.6, 0.8) at 53 is UpRight.
    for (const auto& [swipe, name] : std::vector<std::pair<Vec2, std::string>>{{{0.3f, 0.95f}, "Up"},
             {{0.3f, -0.95f}, "Down"}, {{0.95f, 0.3f}, "Right"}, {{-0.95f, -0.3f}, "Left"}, {{0.6f, 0.8f}, "UpRight"},
             {{-0.6f, -0.8f}, "DownLeft"}, {{-0.6f, 0.8f}, "UpLeft"}, {{0.6f, -0.8f}, "DownRight"}}) {
        drag(middle, middle + swipe * 200.0f, 0.1);
        EXPECT_EQ(takeEvents(), (Events{name, "Undefined"}));
    }

    post<ChangePanMode>(true);
    press(middle, 0);
    press({100, 100}, 1);
    moveFinger({900, 400}, 0);
    EXPECT_TRUE(primary().touch.isMultiInput);
    EXPECT_EQ(offset(), Vec3(0));
}

TEST_F(Touch, ASlowPressIsNoClick)
{
    addBall("Ball", 0).add<KestoEventTrigger>().addListener(
        PointerEventType::click, *this, [this] { events.push_back("click"); });
    for (const double seconds : {0.25, 0.4}) {
        press(middle);
        play(seconds);
        release();
        // Events are not emptied between the rounds: the press of 0.25 s adds the one click and
        // that of 0.4 s must add none.
        EXPECT_EQ(events, Events{"click"});
    }
}

TEST_F(Touch, A3DTriggerHearsOnlyThePrimaryModuleAndOnlyOnItsOwnCollider)
{
    auto& trigger = addBall("Ball", 0).add<Kesto3DEventTrigger>();
    using enum PointerEventType;
    for (const auto& [type, name] :
        {std::pair(down, "down"), {up, "up"}, {click, "click"}, {PointerEventType::drag, "drag"}})
        trigger.addListener(type, *this, [this, text = name] { events.push_back(text); });
    tap(Vec2(100, 100));
    frames(2);
    tap(middle);
    frames(2);
    // One tap's worth of events, although there were two taps: the one beside the ball leaves no
    // trace.
    EXPECT_EQ(takeEvents(), (Events{"drag", "up", "click", "up"}));

    switchTo(ViewMode::vr);
    // The screen module is not the primary one in VR, so its trigger must go unheard.
    registry().screenModule->controllerState.pulseTrigger();
    play(2);
    switchTo(ViewMode::phone);
    trigger.setEnabled(false);
    tap(middle);
    EXPECT_EQ(events, Events{});

    // Lets the rest of the ignored tap pass while the trigger is still disabled, so that it cannot
    // be heard after all.
    frames(2);
    trigger.setEnabled(true);
    tap(middle);
    EXPECT_EQ(std::ranges::count(events, "click"), 1);
}

TEST_F(Touch, ALinkOpensOnATapAndADragFromItScrolls)
{
    ScrollView& scroll = scrollingColumn(addScreen(), "Scroll");
    Text& text = paragraph(scroll.content->node(), "Text", Theme::title);
    text.isRichText = true;
    // The 40 line breaks make the text taller than the screen, so that there is something to
    // scroll.
    text.text = "<link=\"https://example.org/a\">A link to follow</link>" + std::string(40, '\n') + "End";
    text.node().add<KestoOpenHyperLink>();
    frames(2);

    tap(Vec2(900, 300));
    EXPECT_EQ(device.openedUrls, Events{});
    tap(Vec2(40, 700));
    EXPECT_EQ(device.openedUrls, Events{"https://example.org/a"});

    // Begins on the link and moves 38 pixels up: enough to count as scrolling, so the link must
    // not open a second time.
    drag({40, 680}, {40, 718}, 0.2, 0.2);
    EXPECT_GT(scroll.position(), 0);
    EXPECT_EQ(device.openedUrls.size(), 1u);
}

} // namespace

} // namespace Kesto::Testing
