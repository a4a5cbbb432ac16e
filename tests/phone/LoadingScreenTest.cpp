/*
 * Runs the loading screen in a sample app and follows it through a download, a network loss, a
 * skip and the final fade. The test writes progress into a MediaBundle, which the screen watches,
 * and reads the result from the widgets and from drawn pixels. The steps build on each other, so
 * their order matters.
 */
#include "phone/loading/LoadingScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "presentation/Theme.h"
#include "services/ContentService.h"
#include "services/MediaBundle.h"
#include "support/SampleHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {

TEST(LoadingScreen, FollowsTheDownloadAndTheNetworkUntilItIsSkipped)
{
    SampleHarness app;
    app.connect();
    MediaBundle bundle(app.complete(Services::ContentService::GetInstitutionRequest::make(42))->institution, 0, 0);
    int skips = 0;
    bundle.cancelAction = {app, [&] { ++skips; }};
    Node& canvas = app.root().addChild("Screen").add<Canvas>().node();
    auto& screen = *app.engine.resources.instantiate(LoadingScreen::templatePath, canvas).get<LoadingScreen>();
    screen.progressMonitor = bundle;
    // Lets two frames pass before reading, so that the latest change has reached the widget.
    const auto textOf = [&](const char* name) {
        app.frames(2);
        return app.widget(name).get<Text>()->text;
    };

    bundle.totalItems = 9;
    bundle.processedItems = 4;
    bundle.totalBytes = 10'485'760;
    bundle.processedBytes = 5'767'168;
    bundle.bytesProgress = 0.55f;
    // The bytes are 5.5 of 10 times 1,048,576, and the half megabyte is cut off, not rounded.
    EXPECT_EQ(textOf("Counts"), "4 / 9 items, 5 / 10 MB");
    // At a progress of 0.55 the fill ends between these two points, so one shows the accent colour
    // and the other does not.
    EXPECT_TRUE(looksLike(app.pixel(*screenPosition(app.widget("Slider"), {10, 0, 0})), Theme::accent));
    EXPECT_FALSE(looksLike(app.pixel(*screenPosition(app.widget("Slider"), {22, 0, 0})), Theme::accent));

    app.setNetwork(Reachability::notReachable);
    EXPECT_EQ(textOf("Title"), "Download Paused");
    app.setNetwork(Reachability::carrierDataNetwork);
    // A carrier connection does not resume the download, so the title stays. Reaching 9 of 9 items
    // then changes it, whatever the network.
    EXPECT_EQ(textOf("Title"), "Download Paused");
    bundle.processedItems = 9;
    EXPECT_EQ(textOf("Title"), "Download Complete");

    EXPECT_FALSE(app.canTap("Skip"));
    screen.enableSkip();
    app.play(1);
    app.tap("Skip");
    // The second tap must not run the cancel action again.
    app.tap("Skip");
    EXPECT_EQ(skips, 1);
    // Skipping lets the download go on in the background.
    EXPECT_EQ(core().config.content.downloadMode(), DownloadMode::background);

    bool isGone = false;
    screen.fadeOut({app, [&] { isGone = true; }});
    app.play(0.8);
    EXPECT_TRUE(isGone && !app.isVisible("Title"));
}

} // namespace Kesto::Testing
