/*
 * Drives a popup the way the program does: a request message carries a model with its buttons, the
 * registry opens the popup, and simulated taps answer it. Button callbacks append to one shared
 * string, so a callback that is missed or runs twice shows up in its text. In-app and system
 * popups take the same request and differ in one flag of the model.
 */
#include "engine/ui/Canvas.h"
#include "phone/popup/PopupDialogue2DView.h"
#include "presentation/UIRegistry.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using namespace MVC;
using Actions = std::vector<PopupDialogue2DModel::ActionButton>;

struct PopupDialogue : testing::Test, BootedCore {
    PopupDialogue()
    {
        popup.init(nullptr, &root().addChild("Screen").add<Canvas>().node());
        registry.assignController(UIType::popupDialogue, popup);
        registry.materialize();
    }

    void open(Actions actions, bool isNative)
    {
        const auto model = std::make_shared<PopupDialogue2DModel>("Remove downloads?",
            "The tour will need a network connection until you download it again.", std::move(actions), isNative);
        post<Notify::RequestUI>(UIType::popupDialogue, model, false, 0.0f, ScreenOrientation::landscapeLeft);
        play(1);
    }

    Completion choose(std::string name)
    {
        return {*this, [this, name] { chosen += name; }};
    }

    PopupDialogue2DController popup;
    UIRegistry registry{popup, ViewMode::phone};
    std::string chosen;
};

TEST_F(PopupDialogue, EachPopupShowsItsOwnButtonsAndRunsTheOneTapped)
{
    open({{"Remove", choose("remove"), true}, {"Keep", choose("keep")}}, false);
    // The reference is read again after the second popup opens, so the button's caption has to be
    // reused, with its danger colour reset, rather than rebuilt.
    const Text& firstCaption = *popup.sceneObject().find("Button 0")->getInChildren<Text>();
    EXPECT_EQ(firstCaption.color, Theme::danger);
    const Vec2 keep = locate("Button 1");
    tap(keep);
    // A second tap during the closing must not count: the result stays "keep", not "keepkeep".
    tap(keep);
    play(0.5);
    EXPECT_EQ(chosen, "keep");
    EXPECT_FALSE(popup.isMaterialized());

    open({{"OK", choose("ok")}}, false);
    EXPECT_EQ(firstCaption.color, Theme::text);
    EXPECT_FALSE(canTap("Button 1"));
    tap("Dialogue");
    play(0.5);
    EXPECT_TRUE(popup.isVisible());
    // A tap on the dialogue leaves it open, while one outside closes it without running a
    // callback.
    tap(Vec2(20, 20));
    play(0.5);
    EXPECT_FALSE(popup.isMaterialized());
    EXPECT_EQ(chosen, "keep");
}

TEST_F(PopupDialogue, TheSystemAlertOutlastsItsRequest)
{
    open({{"Settings", choose("settings")}, {"OK", choose("ok")}}, true);
    EXPECT_FALSE(popup.isMaterialized());

    tap("OK");
    EXPECT_EQ(chosen, "ok");
    EXPECT_FALSE(canTap("Settings"));
}

TEST_F(PopupDialogue, AWrongNumberOfButtonsRaisesAndLeavesTheRegistryFree)
{
    // Four in-app buttons and an empty system alert each raise one exception, which makes two.
    open(Actions(4), false);
    open({}, true);
    EXPECT_EQ(takeExceptions().size(), 2u);
    EXPECT_FALSE(popup.isMaterialized());
}

} // namespace
} // namespace Kesto::Testing
