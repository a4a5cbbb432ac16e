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
    head.localRotation = fromEuler({0, 90, 0});
    Extension::Create::show<UI::VRPopup>(head, "Passing", 2);
    Extension::Create::show<UI::VRPopup>(head, "Staying", 0);
    Extension::Create::hide<UI::VRPopup>(head);

    harness.play(2.6);
    ASSERT_EQ(head.children().size(), 2u);
    EXPECT_NEAR(head.children().front()->worldPosition().x, 500, 0.01);
    EXPECT_EQ(head.getInChildren<CanvasGroup>()->alpha, 1);
    harness.play(1);
    EXPECT_EQ(head.children().size(), 1u);
}

} // namespace

} // namespace Kesto::Testing
