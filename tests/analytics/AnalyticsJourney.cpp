/*
 * Plays visits through the app by taps and looks, then checks the analytics records they leave.
 * One visit takes place in a region where nothing may reach the services, one runs from the start
 * to the VR button, and one pauses a moment's video. The tests wait for a screen or a record
 * before they go on, since the app needs time to react.
 */
#include "bus/UIMessages.h"
#include "content/Institution.h"
#include "content/Stop.h"
#include "kernel/VLogger.h"
#include "support/Journey.h"
#include "tour/Tour.h"

namespace Kesto::Testing {

using namespace Tour;
using Analytics::EventName;
using Analytics::PName;
using MVC::UIType;
namespace Paths = Sample::Paths;

namespace {

struct AnalyticsJourney : testing::Test, Journey {
    // At a coarser level the log could lack the analytics lines merely because they were filtered
    // out, and the check for their absence would prove nothing.
    AnalyticsJourney() { VLogger::overrideCategory(LogCategory::analytics, LogLevel::trace); }
};

} // namespace

TEST_F(AnalyticsJourney, AProtectedRegionSendsNothingToAnyOfTheServices)
{
    device.facts.region = "DE";
    startAt(greatCourt);
    play(45);
    goToStop(fountain);
    play(25);
    tap(waitToReach("Back"));
    waitFor(UIType::sceneNavigation);

    // Without this, the checks for silence below would also pass for an app that had recorded
    // nothing.
    EXPECT_GT(records.size(), 5u) << "the app posts its records as ever";
    for (const char* path : {Paths::identity, Paths::stream, Paths::session})
        EXPECT_TRUE(server.requests(path).empty()) << path;
    EXPECT_TRUE(server.streamRecords().empty());
    EXPECT_FALSE(log.contains("(Analytics)"));
}

TEST_F(AnalyticsJourney, AVisitIsReportedFromTheStartToTheVRButton)
{
    start();
    waitFor(UIType::sceneNavigation);
    play(2);
    tap(display.screenSize() / 2.0f);
    waitForStop(greatCourt);
    waitFor(UIType::main);
    play(Cadence::dramaQueen);
    for (const auto& [button, screen] : {std::pair("Info", UIType::sceneDetail), {"Scenes", UIType::sceneNavigation}}) {
        tap(button);
        waitFor(screen);
        // The screen is closed by a message and must be gone before the next button is tapped.
        post<Notify::DismissUI>(screen);
        waitForClosed(screen);
        play(1);
    }
    tap("VR");
    waitFor([&] { return core().globalState.viewMode == ViewMode::vr; });

    // These belong to the visit as a whole, so moving between screens must not repeat them.
    // Content may be downloaded more than once, so there one record is enough.
    for (const EventName once : {EventName::startExperience, EventName::loadInstitution, EventName::locationVisited})
        EXPECT_EQ(recordsOf(once).size(), 1u) << nameOf(once);
    EXPECT_FALSE(recordsOf(EventName::downloadContent).empty());
    const std::string location(Sample::locations()[0].words.title);
    const std::string institution = stop().location.institution.name;
    const std::string court = stop().textContent.title;
    const std::vector<std::tuple<EventName, PName, std::string>> reported = {
        {EventName::locationListViewed, PName::institutionId, "42"},
        {EventName::locationListViewed, PName::institutionName, institution},
        {EventName::locationListViewed, PName::locationName, ""},
        {EventName::locationListLocationSelected, PName::locationName, location},
        {EventName::locationListClosed, PName::locationName, location},
        {EventName::navigateToScene, PName::navigationMode, "ById"},
        {EventName::uiDismissed, PName::uiType, "Splash"},
        {EventName::infoIconTapped, PName::sceneName, court},
        {EventName::sceneNameTapped, PName::institutionName, institution},
        {EventName::viewModeChanged, PName::viewMode, "VR"},
    };
    // Just the first record of an event is compared, so later ones do not matter: the dismissed UI
    // is the splash, although the loop above dismissed two more screens. The list's order is not
    // checked against the order of the records.
    for (const auto& [event, key, value] : reported) {
        // An assertion rather than an expectation, as front() must not be called on an empty list.
        ASSERT_FALSE(recordsOf(event).empty()) << nameOf(event);
        EXPECT_EQ(recordsOf(event).front()[key], value) << nameOf(event) << " " << nameOf(key);
    }
}

TEST_F(AnalyticsJourney, AMomentsVideoReportsItsPause)
{
    startAt(greatCourt);
    lookAt(widget("Moment 2005"));
    play(1.5);
    const Vec2 middle = display.screenSize() / 2.0f;
    tap(middle);
    tap(middle);
    waitFor([&] { return !recordsOf(EventName::moments360Started).empty(); });
    // The controls may already be up, so the extra tap is sent only when the button is out of
    // reach.
    if (!canTap("Play Pause"))
        tap(middle);
    waitFor([&] { return canTap("Play Pause"); });
    tap("Play Pause");
    waitFor([&] { return !recordsOf(EventName::moments360Paused).empty(); });
    EXPECT_EQ(recordsOf(EventName::moments360Paused).front()[PName::sceneName], stop().textContent.title);
    // Shows that the pause was recorded before the film came to its end.
    EXPECT_TRUE(recordsOf(EventName::moments360Completed).empty());
}

} // namespace Kesto::Testing
