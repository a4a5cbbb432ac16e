/*
 * Follows the options screen as a visitor sees it: the offline switch, the words and progress bar
 * beside it, and the links. Each test opens the screen through openOptions(), which starts the app
 * first, and then compares three things that can differ: the colour of the switch, the stored wish
 * for offline mode and the files on the device. The status of the media bundle tells when a
 * download or removal has ended, so the tests wait for it before they look.
 */
#include "engine/ui/Canvas.h"
#include "presentation/Theme.h"
#include "services/MediaBundle.h"
#include "support/Journey.h"

namespace Kesto::Testing {

using MVC::UIType;
using Status = MediaBundle::Status;

namespace {

constexpr const char* onDevice = "You can now explore this experience without an Internet connection.";
constexpr const char* notOnDevice = "Download the experience to view without an Internet connection";

struct OptionsJourney : testing::Test, Journey {
    // A default argument is evaluated at the call, so passing "where" on makes a failed wait point
    // at the test instead of at this helper.
    void openOptions(Where where = Where::current())
    {
        startAt(Tour::cherryWalk, where);
        waitFor([&] { return canTap("More"); }, where);
        play(1);
        tap("More");
        waitFor(UIType::options, where);
    }

    // The bundle must exist. After a start with no network there is none, and this must not be
    // called.
    void waitForStatus(Status status, Where where = Where::current())
    {
        waitFor([&] { return core().mediaBundle->status.value() == status; }, where);
        play(0.5);
    }

    // Positive pixels swipe to the right, towards on, and negative ones to the left, towards off.
    void swipeSwitch(float pixels)
    {
        const Vec2 toggle = locate("Offline Switch");
        drag(toggle, toggle + Vec2(pixels, 0));
        play(0.5);
    }

    // The state is read from the colour drawn 19 to the right of the switch's centre, so it tests
    // the picture, not the setting behind it.
    bool looksOn() { return looksLike(pixel(locate("Offline Switch") + Vec2(19, 0)), Theme::on); }
    bool wantsOfflineMode() const { return core().config.content.userWantsOfflineMode(); }
};

TEST_F(OptionsJourney, OfflineModeGoesOffAndOnAgainWhileTheVisitorWatches)
{
    openOptions();
    waitForStatus(Status::complete);
    EXPECT_EQ(textOf("Options/Description"), onDevice);
    // The switch is already on, so a swipe towards on must leave it there. The swipe of -80 below
    // does the same for off.
    swipeSwitch(80);
    EXPECT_TRUE(looksOn());
    const auto everything = cachedFiles("");

    tap("Offline Switch");
    waitForStatus(Status::onlineOnly);
    swipeSwitch(-80);
    EXPECT_FALSE(looksOn() || wantsOfflineMode());
    EXPECT_EQ(textOf("Options/Description"), notOnDevice);
    EXPECT_LT(cachedFiles("").size(), everything.size());

    // Stopping the videos midway holds the download between 0 and 100 percent, long enough to read
    // the number and the bar.
    server.fail({Sample::Failure::stallMidway, ".mp4", "GET"});
    swipeSwitch(80);
    waitForStatus(Status::inProgress);
    ASSERT_TRUE(isVisible("Options/Percentage"));
    EXPECT_GT(std::stoi(textOf("Options/Percentage")), 0);
    EXPECT_LT(std::stoi(textOf("Options/Percentage")), 100);
    // The bar is sampled 228 to either side of its centre: the left end must be filled and the
    // right end not yet.
    const Vec2 bar = *screenPosition(widget("Options/Bar"));
    EXPECT_TRUE(looksLike(pixel(bar - Vec2(228, 0)), Theme::on));
    EXPECT_FALSE(looksLike(pixel(bar + Vec2(228, 0)), Theme::on));

    server.heal();
    waitForStatus(Status::complete);
    EXPECT_TRUE(looksOn());
    EXPECT_EQ(textOf("Options/Description"), onDevice);
    EXPECT_FALSE(isVisible("Options/Percentage"));
    EXPECT_EQ(cachedFiles(""), everything);
    // Off and on again make two records. The swipes that changed nothing must not add any.
    EXPECT_EQ(recordsOf(Analytics::EventName::offlineModeChanged).size(), 2u);
}

TEST_F(OptionsJourney, TheSwitchIsLockedWhileMediaAreBeingRemoved)
{
    openOptions();
    waitForStatus(Status::complete);
    // The status is set by hand so that the removal lasts as long as the test needs it to.
    core().mediaBundle->status = Status::cleaning;
    tap("Offline Switch");
    swipeSwitch(-80);
    EXPECT_EQ(textOf("Options/Description"), "Cancelling download and removing media...");
    EXPECT_TRUE(wantsOfflineMode());
}

TEST_F(OptionsJourney, AfterAStartWithNoNetworkItTellsWhatIsOnTheDevice)
{
    // The first round keeps the media and the second removes them before the app is started again
    // with no network.
    for (const bool isKept : {true, false}) {
        // The first round ends without a network, and the second needs one to reach a complete
        // download.
        setNetwork(Reachability::localAreaNetwork);
        openOptions();
        waitForStatus(Status::complete);
        if (!isKept) {
            tap("Offline Switch");
            waitForStatus(Status::onlineOnly);
        }

        shutDown();
        setNetwork(Reachability::notReachable);
        openOptions();
        ASSERT_FALSE(core().mediaBundle);
        EXPECT_EQ(looksOn(), isKept);
        const auto files = cachedFiles("");
        tap("Offline Switch");
        play(1);
        // One tap turns the wish over: kept media give false here, removed media give true. The
        // description and the files must still tell what is on the device, since nothing can be
        // fetched or removed now.
        EXPECT_NE(wantsOfflineMode(), isKept);
        EXPECT_EQ(textOf("Options/Description"), isKept ? onDevice : notOnDevice);
        EXPECT_FALSE(isVisible("Options/Percentage"));
        EXPECT_EQ(cachedFiles(""), files);
    }
}

TEST_F(OptionsJourney, LinksOpenOutsideAndTheViewStaysStillUntilTheCloseControlIsTapped)
{
    openOptions();
    tap("Privacy");
    tap("Accessibility");
    EXPECT_EQ(device.openedUrls,
        (std::vector{server.url("/privacy-policy/"), server.url("/tour/ada/42/101?from=mobileapp")}));

    // This is a copy, so it keeps the old direction for both comparisons while the live value
    // changes.
    const Vec3 facing = core().globalState.headOrientationHF;
    drag({640, 330}, {900, 330});
    EXPECT_EQ(core().globalState.headOrientationHF.value(), facing);
    tap({160, 360});
    play(1);
    EXPECT_TRUE(isShowing(UIType::options)) << "a tap beside the panel leaves it up";
    tap("Options/Close");
    waitForClosed(UIType::options);
    // The same drag now turns the view, which shows that the open panel was what held it still
    // before.
    drag({640, 330}, {900, 330});
    EXPECT_NE(core().globalState.headOrientationHF.value(), facing);
}

} // namespace
} // namespace Kesto::Testing
