/*
 * Takes one panel through a sequence of head movements and checks when its yaw changes. A jump of
 * the head carries the slow orientation along, while half-degree steps leave it behind, and this
 * tells which of the two the panel obeys.
 */
#include "vr/CalledUpPanel.h"
#include "core/Core.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {

namespace {

using MVC::CalledUpPanel;

// The core is a base, so it has booted before the panel is made below its root.
struct CalledUpPanelTest : testing::Test, BootedCore {
    float yaw() const { return toEuler(panel.node().localRotation).y; }

    /// In steps of under a degree, which move the head's fast orientation alone.
    void turnSlowlyTo(float toYaw)
    {
        Observable<Vec3>& head = core().globalState.headOrientationHF;
        while (head.value().y < toYaw) {
            head = head.value() + Vec3(0, 0.5f, 0);
            frames();
        }
    }

    CalledUpPanel& panel = CalledUpPanel::make(root());
};

TEST_F(CalledUpPanelTest, ItFollowsTheHeadsSlowOrientationWhileDismissedAndWhenCalledBack)
{
    core().globalState.headOrientationHF = Vec3(0, 40, 0);
    play(2);
    EXPECT_NEAR(yaw(), 40, 0.1f);
    turnSlowlyTo(50);
    play(2);
    EXPECT_NEAR(yaw(), 40, 0.1f) << "the slow orientation has not moved";

    panel.fadeIn(Cadence::quick);
    play(5);
    ASSERT_FALSE(panel.group->node().isActive()) << "it has faded away by itself";
    core().globalState.headOrientationHF = Vec3(0, 90, 0);
    turnSlowlyTo(100);
    play(1);
    EXPECT_NEAR(yaw(), 40, 0.1f) << "called up, it stays put";
    panel.fadeIn(Cadence::quick);
    // 90, where the jump left the slow orientation, and not the head's 100. No frame is played in
    // between, so the call itself turns the panel.
    EXPECT_NEAR(yaw(), 90, 0.1f);
}

} // namespace

} // namespace Kesto::Testing
