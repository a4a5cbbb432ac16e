/*
 * Measures how long each kind of splash screen takes to come and go, and checks what it shows
 * meanwhile. The tests open a controller under its own canvas, change its visibility, and let
 * simulated time run until the completion callback fires. Global state set before or during the
 * show steers the layout and the status text.
 */
#include "engine/ui/Canvas.h"
#include "phone/splash/SplashScreenView.h"
#include "presentation/widgets/AssetPicture.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using namespace MVC;

struct SplashScreen : testing::Test, BootedCore {
    void open(SplashScreenType type, bool isImmediate = false)
    {
        splash.init(std::make_shared<SplashScreenModel>(type, nullptr, isImmediate),
            &root().addChild("Screen").add<Canvas>().node());
        splash.materialize();
    }

    double secondsToBecome(bool visible)
    {
        // Simulated engine time is compared, so the limits in the tests don't depend on the speed
        // of the machine.
        const double start = engine.time.now;
        bool isDone = false;
        splash.setVisibility(visible, {*this, [&] { isDone = true; }});
        EXPECT_TRUE(playUntil([&] { return isDone; }));
        EXPECT_EQ(splash.isVisible(), visible);
        return engine.time.now - start;
    }

    SplashScreenController splash;
};

TEST_F(SplashScreen, TheStatusFollowsTheStartAndOutlastsATurnOfTheDevice)
{
    GlobalState& state = core().globalState;
    // Face up says nothing about portrait or landscape; the layout it gives is taken as the
    // portrait one below.
    state.orientation = Orientation::faceUp;
    open(SplashScreenType::pellmark);
    EXPECT_NEAR(secondsToBecome(true), 3.5, 0.06);
    const Text& status = *widget("Status").get<Text>();
    state.appState = AppState::updatingContent;
    // The second state arrives before the first has had a frame to show. After a second the text
    // must belong to the later one.
    state.appState = AppState::networkRequired;
    play(1);

    const float portraitY = widget("Logo").rect().anchoredPosition.y;
    state.orientation = Orientation::landscapeRight;
    EXPECT_NE(widget("Logo").rect().anchoredPosition.y, portraitY);
    // The same text object is read after the turn, so a new layout must neither replace it nor
    // restart its fade.
    EXPECT_EQ(status.text, "Network Connection Required");
    EXPECT_EQ(status.color.a, 1);
    EXPECT_FALSE(widget("Cover Look").isActive());
    const Vec2 stemOfTheK = *screenPosition(widget("Logo"), {-17.7f, 0, 0});
    EXPECT_TRUE(looksLike(pixel(stemOfTheK), Color::white()));

    EXPECT_NEAR(secondsToBecome(false), 1.4, 0.06);
}

TEST_F(SplashScreen, AnImmediateLogoTakesNoTimeAndTheEditorLaysItOutByItsPreference)
{
    core().config.runtime.target = Configuration::Target::editor;
    core().globalState.orientation = Orientation::landscapeLeft;
    EXPECT_FALSE(PresetGlobalValues::isPortrait());
    // The device is held in landscape, but in the editor the stored preference decides, so the
    // screen opens in portrait.
    PresetGlobalValues::setPortrait(true);
    open(SplashScreenType::pellmark, true);
    EXPECT_LT(secondsToBecome(true), 0.05);
    EXPECT_TRUE(isVisible("Logo"));

    const float portraitY = widget("Logo").rect().anchoredPosition.y;
    for (KestoPreset* preset : splash.view().getKestoPresets()) {
        preset->savePortrait();
        preset->loadLandscape();
    }
    // Loading landscape moves the logo, which proves that it had been laid out in portrait.
    EXPECT_NE(widget("Logo").rect().anchoredPosition.y, portraitY);
    EXPECT_FALSE(widget("Logo Look").isActive());
    EXPECT_LT(secondsToBecome(false), 0.05);
}

TEST_F(SplashScreen, TheCoverReportsAtOnceAndPlaysOutBeforeItLeaves)
{
    open(SplashScreenType::coverImage);
    EXPECT_LT(secondsToBecome(true), 0.05);
    play(1);
    const AssetPicture& cover = *widget("Cover").get<AssetPicture>();
    EXPECT_FALSE(cover.hasPicture());
    EXPECT_EQ(cover.color.a, 1);
    // Showing reports back at once, yet hiding one second later still takes about 5.3 seconds,
    // because the cover plays to its end first.
    EXPECT_NEAR(secondsToBecome(false), 5.3, 0.1);
}

} // namespace
} // namespace Kesto::Testing
