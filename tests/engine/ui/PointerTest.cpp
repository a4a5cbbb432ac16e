/*
 * Drives fingers, rays and keys through the engine and checks who hears of them, and in which
 * order. Listeners append words to one trace, and each check takes the trace and empties it, so an
 * expectation covers only what came since the last one. Positions go through at(), which turns
 * canvas units into the pixels that the display reports.
 */
#include "UiFixture.h"

#include "engine/events/Dispatch.h"
#include "engine/events/EventTrigger.h"
#include "engine/events/Input.h"
#include "engine/events/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Kesto::Testing {
namespace {

using enum PointerEventType;

struct PointerTest : UiFixture {
    // Worlds are hit through a camera, so hotspots and colliders need this one.
    PointerTest() { camera.add<Camera>(); }

    void listen(Node& node, std::initializer_list<PointerEventType> types)
    {
        // Indexed by the value of the event type, so the names must keep the order of the
        // enumerators.
        static constexpr const char* names[] = {"enter", "exit", "down", "up", "click", "begin", "drag", "end"};
        auto& trigger = node.add<EventTrigger>();
        for (const auto type : types)
            trigger.addListener(
                type, *this, [this, &node, type] { trace += node.name + ":" + names[int(type)] + " "; });
    }

    void listenToFingers()
    {
        TouchScreen& touch = engine.input().touch;
        for (auto [signal, name] : {std::pair(&touch.fingerDown, "down"), {&touch.fingerSet, "set"},
                 {&touch.fingerUp, "up"}, {&touch.fingerTap, "tap"}, {&touch.fingerSwipe, "swipe"}}) {
            signal->connect(*this, [this, name = std::string(name)](const Finger& finger) {
                const std::string word = name + (finger.isOverUi ? "(ui) " : " ");
                // A signal that repeats is written once, so the trace does not depend on how many
                // frames a finger stays down. A change from set to set(ui) is a new word and does
                // show.
                if (!trace.ends_with(word))
                    trace += word;
            });
        }
    }

    Node& hotspot(float distance)
    {
        Node& node = root().addChild("Hotspot");
        node.add<Canvas>(Canvas::Space::world);
        node.add<Image>();
        // The size grows with the distance, so a hotspot covers the same part of the view wherever
        // it stands.
        node.rect().sizeDelta = Vec2(distance / 2);
        node.localPosition.z = distance;
        return node;
    }

    std::string taken() { return std::exchange(trace, {}); }

    Node& camera = root().addChild("Camera");
    const Vec2 middle = at(400, 225);
    std::string trace;
};

// A press goes to one node only: the Icon does not listen for it, the Card does, and the Panel
// behind hears nothing. Entering and leaving are told to every listening node on the way up.
TEST_F(PointerTest, APressBubblesToTheFirstAncestorThatListensAndHoverReachesAll)
{
    Node& panel = box(screen, "Panel", {{0, 0}, {400, 400}});
    Node& card = box(panel, "Card", {{0, 0}, {200, 200}});
    listen(box(card, "Icon", {{0, 0}, {100, 100}}), {enter, exit});
    listen(card, {down, up, click});
    listen(panel, {enter, exit, down, up, click});

    tap("Icon");
    EXPECT_EQ(taken(), "Icon:enter Panel:enter Card:down Card:up Card:click Icon:exit Panel:exit ");
    // The finger leaves the Icon but is still on the Card when it lifts, so the Card gets its
    // click.
    drag(at(50, 50), at(150, 150));
    EXPECT_EQ(taken(), "Icon:enter Panel:enter Card:down Icon:exit Card:up Card:click Panel:exit ");
    // Here it lifts over the Panel alone, and the Card, which took the press, gets an up without a
    // click.
    drag(at(150, 150), at(300, 300));
    EXPECT_EQ(taken(), "Panel:enter Card:down Card:up Panel:exit ");
}

TEST_F(PointerTest, ADragThatAnotherNodeTakesEndsThePress)
{
    Node& list = box(screen, "List", {{0, 0}, {400, 400}});
    listen(list, {beginDrag, PointerEventType::drag, endDrag});
    listen(box(list, "Row", {{0, 0}, {400, 200}}), {down, up, click});

    // Five units are too short for a drag, so the press stays with the Row and ends in a click.
    drag(at(50, 50), at(55, 50));
    EXPECT_EQ(taken(), "Row:down Row:up Row:click ");
    // Once the List begins its drag, the Row gets its up at once and no click. The two frames of
    // movement give the two drag words.
    drag(at(50, 50), at(90, 50), 2 * frameSeconds);
    EXPECT_EQ(taken(), "Row:down List:begin Row:up List:drag List:drag List:end ");
}

// The nearest target, the collider at 2, comes last, and the hotspot at 50 comes before it, so
// kind decides and not depth.
TEST_F(PointerTest, ScreenUiCoversWorldUiWhichCoversCollidersWhateverTheirDistance)
{
    Node& plane = root().addChild("Plane");
    plane.localPosition.z = 2;
    plane.add<BoxCollider>();
    listen(plane, {click});
    listen(hotspot(50), {click});
    listen(box(screen, "Bar", {{0, 0}, {800, 450}}), {click});

    Raycasters& raycasters = engine.input().touch.raycasters;
    // Listed from the front to the back: each tap reaches the foremost kind still switched on,
    // which is then switched off. The tap after the loop finds nothing and adds no word.
    for (bool* enabled : {&raycasters.screenGraphics, &raycasters.worldGraphics, &raycasters.physics}) {
        tap(middle);
        *enabled = false;
    }
    tap(middle);
    EXPECT_EQ(taken(), "Bar:click Hotspot:click Plane:click ");
}

TEST_F(PointerTest, ADragFromAHotspotIsAGestureAndNoClick)
{
    listen(hotspot(4), {click});
    box(screen, "Bar", {{0, 0}, {800, 50}});
    listenToFingers();

    // A hotspot stands in the world, so a finger on it does not count as over the UI.
    tap("Hotspot");
    EXPECT_EQ(taken(), "down set Hotspot:click up tap ");
    drag(middle, middle + at(60, 0));
    EXPECT_EQ(taken(), "down set up swipe ");
    // The same path takes a full second here, too slow for a swipe.
    drag(middle, middle + at(60, 0), 1);
    EXPECT_EQ(taken(), "down set up ");
    drag(middle, at(400, 10), 1);
    EXPECT_EQ(taken(), "down set set(ui) up(ui) ");
    // A finger that went down on the Bar keeps counting as over the UI after leaving it, while one
    // that started in the world changes when it reaches the Bar.
    drag(at(400, 10), middle, 1);
    EXPECT_EQ(taken(), "down(ui) set(ui) up(ui) ");
}

TEST_F(PointerTest, NoMovementIsLostWhenAWholeTouchFitsInOneFrame)
{
    Vec2 travelled;
    std::size_t mostFingers = 0;
    engine.input().touch.fingerSet.connect(*this, [&](const Finger& finger) { travelled += finger.delta; });
    engine.input().touch.gesture.connect(*this, [&](const auto& all) { mostFingers = all.size(); });

    // All three events arrive before a single frame. The deltas must still add up to the way from
    // (10, 10) to (40, 15), which is (30, 5), and the finger must be gone afterwards.
    display.send(FingerEvent{FingerEvent::Phase::down, 7, {10, 10}});
    display.send(FingerEvent{FingerEvent::Phase::moved, 7, {20, 10}});
    display.send(FingerEvent{FingerEvent::Phase::up, 7, {40, 15}});
    frames();
    EXPECT_EQ(travelled, Vec2(30, 5));
    EXPECT_EQ(engine.input().touch.fingerCount(), 0u);

    press({0, 0});
    press({100, 0}, 1);
    EXPECT_EQ(mostFingers, 2u);
}

// The Cover fills the screen and would stop a finger, but a ray does not meet screen graphics.
TEST_F(PointerTest, ARayWorksTheWorldAndPassesTheScreenBy)
{
    Node& target = hotspot(4);
    listen(target, {enter, exit, down, up, click});
    box(screen, "Cover", {{0, 0}, {800, 450}});

    Pointer gaze;
    gaze.aim({Ray{}});
    EXPECT_TRUE(gaze.isOverInteractive());
    EXPECT_FLOAT_EQ(gaze.hit().distance, 4);
    gaze.press();
    gaze.release();
    // A press that is withdrawn ends with an up and an exit but no click, unlike the one released
    // above.
    gaze.press();
    gaze.withdraw();
    EXPECT_EQ(taken(), "Hotspot:enter Hotspot:down Hotspot:up Hotspot:click Hotspot:down Hotspot:up Hotspot:exit ");

    // The Icon has no receiver, so the event climbs to its parent, and send returns the node that
    // took it.
    EXPECT_EQ(send(&target.addChild("Icon"), &PressReceiver::onPointerClick), &target);
    EXPECT_EQ(taken(), "Hotspot:click ");
}

// Each round destroys the node at another stage of one drag. Exactly one exception may come out,
// so no handler of the node runs after it is gone.
TEST_F(PointerTest, AHandlerMayDestroyItsNodeOrThrow)
{
    for (const auto type : {enter, down, beginDrag, PointerEventType::drag, up, click, endDrag, exit}) {
        Handle<Node> node = box(screen, "Doomed", {{0, 0}, {400, 400}});
        // The node always takes the press and the drag, whatever the type under test, so that
        // every later stage is reached. A drag that the pressed node itself takes still ends in a
        // click, or the click round would leave the node alive.
        listen(*node, {down, PointerEventType::drag});
        node->get<EventTrigger>()->addListener(type, *node, [node] {
            node->destroy();
            throw std::runtime_error("gone");
        });
        drag(at(50, 50), at(200, 50));
        EXPECT_FALSE(node) << int(type);
        EXPECT_EQ(takeExceptions().size(), 1u) << int(type);
    }
}

TEST_F(PointerTest, AButtonThatIsSwitchedOffSwallowsTheClickAndAHiddenOneLetsGo)
{
    Node& panel = box(screen, "Panel", {{0, 0}, {400, 400}});
    listen(panel, {click});
    auto& group = panel.add<CanvasGroup>();
    auto& button = box(panel, "Button", {{0, 0}, {100, 100}}).add<Button>();
    button.clicked.connect(*this, [this] { trace += "clicked "; });
    button.pressedChanged.connect(*this, [this](bool isPressed) { trace += isPressed ? "pressed " : "released "; });

    tap("Button");
    EXPECT_EQ(taken(), "pressed released clicked ");
    // Each switch is tried alone and then restored. The empty trace also shows that the click does
    // not fall through to the Panel, which listens for it.
    for (bool* interactable : {&button.interactable, &group.interactable}) {
        *interactable = false;
        tap("Button");
        EXPECT_EQ(taken(), "");
        *interactable = true;
    }
    press(locate("Button"));
    // Hiding the button during the press lets it go at once, so the later release is no click.
    button.node().setActive(false);
    release();
    EXPECT_EQ(taken(), "pressed released ");
}

TEST_F(PointerTest, AKeyPressShowsForOneFrameAndAHeldKeyEndsWithTheFocus)
{
    const Input& input = engine.input();
    // Down and up come within one frame, and both must show in it.
    display.send(KeyEvent{Key::escape, true});
    releaseKey(Key::escape);
    EXPECT_TRUE(input.wasKeyPressed(Key::escape) && input.wasKeyReleased(Key::escape));

    holdKey(Key::leftAlt);
    EXPECT_FALSE(input.wasKeyPressed(Key::escape));
    // The third value marks a repeat: the key stays held but does not count as pressed again.
    display.send(KeyEvent{Key::leftAlt, true, true});
    frames();
    EXPECT_TRUE(input.isKeyHeld(Key::leftAlt) && !input.wasKeyPressed(Key::leftAlt));
    // No key up follows when the window loses the focus, so the loss itself has to end the hold.
    display.send(FocusEvent{false});
    frames();
    EXPECT_FALSE(input.isKeyHeld(Key::leftAlt));
}

TEST_F(PointerTest, TheHarnessTapsOnlyWhatAFingerCanReach)
{
    Node& close = box(place(screen, "Options", {}).addChild("Bar"), "Close", {{0, 0}, {50, 50}});
    listen(close, {click});
    box(screen, "Cover", {{0, 0}, {50, 50}});
    // Being visible does not mean being uncovered: only the tap asks what lies on top. The path
    // may also leave out levels, here the Bar between Options and Close.
    EXPECT_TRUE(isVisible("Options/Close"));
    EXPECT_THROW(tap("Options/Close"), std::runtime_error);

    widget("Cover").setActive(false);
    EXPECT_FALSE(isVisible("Cover") || canTap("Details/Close"));
    tap("Options/Close");
    EXPECT_EQ(taken(), "Close:click ");
}

} // namespace
} // namespace Kesto::Testing
