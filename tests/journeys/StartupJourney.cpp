/*
 * Drives the app through its start: the registration page, a missing network, the return to the
 * last stop, the choice among several institutions, a download left behind, and starts that end in
 * an error. Conditions of the device, network and server are set before the step that is to meet
 * them, and then the test waits for what the app does. Handlers for RequestUI turn the screens the
 * app asks for into counters and a browser model, which the waits read. Those members belong to
 * the fixture, so they hold over from one start to the next within a test unless they are reset.
 */
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "content/Institution.h"
#include "content/SearchContent.h"
#include "content/Stop.h"
#include "content/records/UserRecords.h"
#include "phone/browser/InstitutionBrowserModel.h"
#include "services/MediaBundle.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kesto::Testing {
namespace {

using MVC::UIType;
using namespace Notify;
using Sample::Deployment;

struct StartupJourney : testing::Test, Journey {
    /// Chooses as the browser does, and waits for the institution's location list.
    void openInstitution(int id)
    {
        waitFor([&] { return browser != nullptr; });
        // Taking the model out leaves the member null, so the next call waits for a new browser to
        // be asked for instead of choosing from the old one.
        std::exchange(browser, nullptr)->onInstitutionSelected(id);
        // The list alone is not enough: the callers look at the cached files straight after, so
        // the media must be complete too.
        waitFor([&] { return listsShown > 0 && core().mediaBundle->status == MediaBundle::Status::complete; });
        listsShown = 0;
        waitForRest();
    }

    // Hears only what is posted after it is called, so it must come before the step whose screens
    // are to be counted.
    void watchRequests()
    {
        addHandler<RequestUI>(*this, [this](RequestUI& note) {
            // The cast gives null for a model of another type, and a wait for the browser then
            // goes on waiting.
            if (note.type == UIType::institutionBrowser)
                browser = std::dynamic_pointer_cast<MVC::InstitutionBrowserModel>(note.model);
            listsShown += note.type == UIType::sceneNavigation;
        });
    }

    std::vector<int> downloaded() const
    {
        std::vector<int> ids;
        for (const auto& usage : UserRecords::instance().content.usage.children(UsageType::institution)) {
            if (usage->wasDownloaded)
                ids.push_back(usage->id);
        }
        return ids;
    }

    std::shared_ptr<MVC::InstitutionBrowserModel> browser;
    int listsShown = 0;
};

struct RegistrationStepJourney : testing::Test, Journey {
    RegistrationStepJourney()
        : Journey({.registration = true})
    {
    }

    void countPages()
    {
        addHandler<RequestUI>(*this, [this](RequestUI& note) { pages += note.type == UIType::web2DOverlay; });
    }

    int pages = 0;
};

TEST_F(RegistrationStepJourney, ThePageComesOnTheFirstVisitOnlyAndTheTourWaitsForItToGo)
{
    start({Tour::oldCampus, Tour::cherryWalk});
    countPages();
    waitFor(UIType::web2DOverlay);
    const double closed = clock.seconds();
    post<DismissUI>(UIType::web2DOverlay);
    waitForStop(Tour::cherryWalk);
    // The time was read before the dismissal was posted, so the gap covers everything from there
    // to the stop.
    EXPECT_GE(clock.seconds() - closed, Cadence::longer + Cadence::normal + Cadence::quick);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(core().config.user.hasSeenRegistration());

    start({Tour::oldCampus, Tour::cherryWalk});
    // The counter still holds the page of the first visit.
    pages = 0;
    countPages();
    waitForStop(Tour::cherryWalk);
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(UserRecords::instance().general.firstLaunch);
}

TEST_F(StartupJourney, WaitsForTheNetworkAndAsksAFailingServerTwiceASecond)
{
    setNetwork(Reachability::notReachable);
    // Set while the network is still away, so that the first request to go out fails as well.
    server.fail({.path = Sample::Paths::graphQL});
    start({Tour::oldCampus, Tour::cherryWalk});
    waitFor([] { return core().globalState.appState == AppState::networkRequired; });

    // This observer joins when the app is already waiting for the network, and must hear of the
    // change all the same.
    bool laterObserverHeard = false;
    core().networkStatus.addObserver(*this, [&] { laterObserverHeard = true; });
    setNetwork(Reachability::localAreaNetwork);
    EXPECT_TRUE(laterObserverHeard);

    const auto attempts = [&] { return server.requests(Sample::Paths::graphQL).size(); };
    const double began = clock.seconds();
    waitFor([&] { return attempts() >= 6; });
    // At two a second, six attempts have five gaps of half a second between them, 2.5 s in all, so
    // 2 s leaves some room.
    EXPECT_GE(clock.seconds() - began, 2);

    server.heal();
    waitForStop(Tour::cherryWalk);
}

TEST_F(StartupJourney, ReturnsToTheLastStopWithinADayAndToTheListAfterThat)
{
    startAt(Tour::cherryWalk);
    UserRecords::instance().general.addInteraction();
    clock.advance(23 * 3600);
    start();
    waitForStop(Tour::cherryWalk);

    shutDown();
    clock.advance(25 * 3600);
    start();
    watchRequests();
    waitFor([&] { return listsShown == 1; });
    // With the list showing, no stop is open and the id is 0.
    EXPECT_EQ(stopId(), 0);
}

TEST_F(StartupJourney, KeepsThreeInstitutionsAndNeverPurgesTheOneBeingOpened)
{
    start({.deployment = Deployment::multiInstitution});
    watchRequests();
    const auto mediaOf = [&](int id) {
        // The ".size" files beside the media are left out, so that only the media themselves are
        // counted.
        return std::ranges::count_if(
            cachedFiles(format("Inst/i{0}/Loc", id)), [](const auto& file) { return !file.ends_with(".size"); });
    };

    // The second visit to 42 makes 43 the one left longest ago, and the minute between visits
    // keeps their times apart. A fourth institution must therefore push out 43, not 42.
    for (const int id : {42, 43, 44, 42}) {
        openInstitution(id);
        EXPECT_GT(mediaOf(id), 10) << id;
        clock.advance(60);
        post<ExitInstitution>();
    }
    EXPECT_EQ(downloaded(), (std::vector{42, 43, 44}));

    openInstitution(45);
    waitFor([&] { return mediaOf(43) == 0; });
    EXPECT_EQ(downloaded(), (std::vector{42, 44, 45}));

    post<ExitInstitution>();
    waitFor([&] { return browser != nullptr; });
    EXPECT_EQ(browser->allInstitutions[1]->id, 44);
    setNetwork(Reachability::notReachable);
    // Chosen directly, because openInstitution() would wait for a complete media bundle, and
    // without a network there is to be none.
    browser->onInstitutionSelected(44);
    waitFor([&] { return listsShown == 1; });
    EXPECT_FALSE(core().mediaBundle);
}

TEST_F(StartupJourney, LeavingDuringTheDownloadLetsItCompleteQuietly)
{
    // The stalled film holds the download open, so that the visitor is sure to leave in the middle
    // of it.
    server.fail({.failure = Sample::Failure::stall, .path = "regatta", .method = "GET"});
    startAt(Tour::cherryWalk);
    const auto bundle = core().mediaBundle;
    watchRequests();
    post<ExitLocation>();
    waitFor([&] { return listsShown == 1; });
    EXPECT_EQ(bundle->status, MediaBundle::Status::inProgress);

    server.heal();
    waitFor([&] { return bundle->status == MediaBundle::Status::complete; });
    EXPECT_EQ(core().mediaBundle, bundle);
    // The one request is from the start: neither leaving nor finishing the download asks for the
    // institution again.
    EXPECT_EQ(server.requests(Sample::Paths::graphQL).size(), 1u);
}

TEST_F(StartupJourney, LittleDiskSpaceMakesTheTourOnlineOnly)
{
    device.freeMegabytes = 512;
    startAt(Tour::cherryWalk);
    EXPECT_FALSE(core().config.content.userWantsOfflineMode());
    EXPECT_EQ(core().mediaBundle->status, MediaBundle::Status::onlineOnly);
}

TEST_F(StartupJourney, AStandaloneAppWithNoInstitutionEndsWithAMessage)
{
    boot({.startsExperience = true});
    waitFor([&] { return engine.exitStatus().has_value(); });
    // An empty optional would also differ from 0, so the wait for a value has to come first.
    EXPECT_NE(engine.exitStatus(), 0);
    EXPECT_TRUE(log.contains("Institution ID == 0 in StartupContext"));
}

TEST_F(StartupJourney, AHeadsetBuildThatWouldNeedTheBrowserEndsWithAMessage)
{
    device.facts.vrPlatform = VrPlatform::daydream;
    start({.deployment = Deployment::multiInstitution});
    waitFor([&] { return engine.exitStatus().has_value(); });
    EXPECT_NE(engine.exitStatus(), 0);
    EXPECT_TRUE(log.contains("no institution browser"));
}

} // namespace
} // namespace Kesto::Testing
