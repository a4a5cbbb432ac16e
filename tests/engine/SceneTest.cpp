/*
 * Covers the life cycle of nodes and components, the transform conventions and signals. Life cycle
 * tests attach a component that writes its callbacks into a string, then compare the exact
 * sequence, so a missing, repeated or misplaced call shows up. The geometry tests use turns and
 * rectangles whose results can be worked out by hand.
 */
#include "engine/RectTransform.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

struct Recorder : Component {
    explicit Recorder(std::string& trace)
        : trace(trace)
    {
    }

    void onEnable() override { trace += "enable "; }
    void onDisable() override { trace += "disable "; }
    void start() override { trace += "start "; }
    void update() override { trace += "update "; }
    void onDestroy() override { trace += "destroy "; }

    // The string belongs to the test, which declares it before the harness so that it outlives the
    // components writing to it.
    std::string& trace;
};

void expectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Scene, AComponentFollowsItsAncestorsAndDiesAtTheEndOfTheFrame)
{
    std::string trace;
    Harness harness;
    Node& parent = harness.root().addChild("Parent");
    const Handle<Recorder> recorder = parent.addChild("Child").add<Recorder>(trace);

    harness.frames();
    parent.setActive(false);
    harness.frames();
    parent.setActive(true);
    parent.destroy();
    // The second call must change nothing: the expected trace has one "destroy".
    parent.destroy();
    EXPECT_TRUE(recorder);
    harness.frames(2);

    EXPECT_FALSE(recorder);
    // Enabling again doesn't repeat "start". The last "update" comes after destroy() was called,
    // because the node lives until the frame ends.
    EXPECT_EQ(trace, "enable start update disable enable update disable destroy ");
}

TEST(Scene, AComponentMayGoBeforeItsNode)
{
    std::string trace;
    Harness harness;
    Node& node = harness.root().addChild("Node");
    Recorder& recorder = node.add<Recorder>(trace);
    const Handle<Recorder> handle = recorder;

    harness.frames();
    recorder.remove();
    recorder.remove();
    EXPECT_TRUE(handle);
    harness.frames();

    EXPECT_FALSE(handle);
    EXPECT_TRUE(node.components().empty());
    EXPECT_EQ(trace, "enable start update update disable destroy ") << "it works to the end of the frame";
    // A node can't lose its rectangle, unlike the component above.
    EXPECT_THROW(node.rect().remove(), std::logic_error);
}

TEST(Scene, ATemplateComesAliveOnlyWhenItIsWhole)
{
    std::string trace;
    Harness harness;
    harness.engine.resources.addTemplate("Prefabs/Thing", [&](Node& root) {
        root.add<Recorder>(trace);
        trace += "built ";
    });

    EXPECT_EQ(harness.engine.resources.instantiate("Prefabs/Thing", harness.root()).name, "Thing");
    // Nothing is enabled while the builder runs. "enable" then follows at once, without a frame,
    // whereas "start" would wait for one.
    EXPECT_EQ(trace, "built enable ");
    EXPECT_THROW(harness.engine.resources.instantiate("Prefabs/Other", harness.root()), std::logic_error);
}

TEST(Scene, AnglesAreLeftHandedAndReadBack)
{
    expectNear(fromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    expectNear(fromEuler({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
    // Angles come back from 0 up to 360, so -20 reads as 340.
    expectNear(toEuler(fromEuler({-20, -30, 40})), {340, 330, 40});
    // Looking straight down, yaw and roll turn about the same axis. The whole turn is reported as
    // yaw, with roll zero.
    expectNear(toEuler(fromEuler({90, 25, 0})), {90, 25, 0});
    expectNear(toEuler(lookRotation({-1, 1, 0})), {315, 270, 0});
    expectNear(lookRotation({0, 2, 0}) * Vec3(0, 0, 1), {0, 1, 0});
}

TEST(Scene, ReparentingCanKeepTheWorldTransform)
{
    Harness harness;
    Node& turned = harness.root().addChild("Turned");
    turned.localRotation = fromEuler({0, 90, 0});
    turned.localScale = Vec3(2);
    Node& node = harness.root().addChild("Node");
    node.localPosition = {4, 0, 0};

    node.setParent(turned, Node::Keep::worldTransform);

    // World x is the parent's local z, and its scale of 2 halves the distance of 4.
    expectNear(node.localPosition, {0, 0, 2});
    expectNear(node.forward(), {0, 0, 1});
    // This would make a node its own ancestor.
    EXPECT_THROW(turned.setParent(node), std::logic_error);
}

TEST(Scene, ARectangleFollowsItsAnchors)
{
    Harness harness;
    Node& parent = harness.root().addChild("Parent");
    parent.rect().sizeDelta = {800, 400};
    RectTransform& bar = parent.addChild("Bar").rect();
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0, 1};
    bar.setOffsets({16, -60}, {-16, -10});

    // The width is 800 - 16 - 16 and the height 60 - 10. The pivot is the top left corner, so it
    // lies at -400 + 16 and 200 - 10.
    EXPECT_EQ(bar.size(), Vec2(768, 50));
    expectNear(bar.node().worldPosition(), {-384, 190, 0});
}

TEST(Signal, ListenersMayLeaveAndDieDuringAnEmission)
{
    Owner first;
    Owner second;
    std::optional<Owner> third(std::in_place);
    Signal<> signal;
    std::string trace;
    signal.connect(first, [&] {
        // The listener removes itself while running and still uses its captures afterwards, so the
        // emission must keep it alive until it returns.
        signal.disconnect(first);
        signal.disconnect(second);
        third.reset();
        // A listener added during an emission waits for the next one.
        signal.connect(second, [&] { trace += "late "; });
        trace += "first ";
    });
    signal.connect(second, [&] { trace += "second "; });
    signal.connect(*third, [&] { trace += "third "; });

    signal.emit();
    EXPECT_EQ(trace, "first ");
    signal.emit();
    EXPECT_EQ(trace, "first late ");
}

} // namespace
} // namespace Kesto::Testing
