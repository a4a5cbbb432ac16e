/*
 * Shows one popup with a duration and one without, asks for another to be hidden, and then plays
 * time forward to see what remains. All three calls leave a child on the same node, in their
 * order, so the test finds them by position.
 */
#include "vr/VRPopup.h"
#include "engine/ui/CanvasGroup.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {

namespace {

TEST(VRPopup, StaysForItsDurationAheadOfItsParentOrForGoodWithoutOne)
{
    BootedCore harness;
    Node& head = harness.root().addChild("Head");
    // Turned by 90 degrees, ahead is along x, which the check of the position relies on.
    head.localRotation = fromEuler({0, 90, 0});
    Extension::Create::show<UI::VRPopup>(head, "Passing", 2);
    Extension::Create::show<UI::VRPopup>(head, "Staying", 0);
    Extension::Create::hide<UI::VRPopup>(head);
    const Timer& showTimer = head.children().front()->get<UI::VRPopup>()->showTimer;
    const Handle<Node> hidden = *head.children().back();

    harness.play(0.5);
    EXPECT_FALSE(showTimer.isRunning) << "it waits for the popup to be in";
    harness.play(0.5);
    EXPECT_TRUE(showTimer.isRunning);
    EXPECT_EQ(showTimer.label, "Show Timer");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->get<UI::VRPopup>()) << "hiding takes the popup off its node, and leaves the node";

    // This makes 2.6 seconds, longer than the duration of 2, but the timer started only after the
    // first half second.
    harness.play(1.6);
    ASSERT_EQ(head.children().size(), 3u);
    EXPECT_NEAR(head.children().front()->worldPosition().x, 500, 0.01);
    EXPECT_EQ(head.getInChildren<CanvasGroup>()->alpha, 1);
    harness.play(1);
    EXPECT_EQ(head.children().size(), 2u);
}

} // namespace

} // namespace Kesto::Testing
