/*
 * Follows a visitor through the stops of a location and checks what is shown, loaded, let go and
 * recorded on the way. The tests compare screen pixels, the stops whose panoramas the texture
 * manager holds, and the stops that SceneDidChange reports. Those about an interrupted change
 * stall the server, post navigations while the change waits, and then call heal(), so the order of
 * these steps matters. Others vary memory, network, language or focus before moving on.
 */
#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "content/records/UserRecords.h"
#include "engine/render/Camera.h"
#include "services/MediaBundle.h"
#include "services/TextureManager.h"
#include "stage/PanoramaController.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Kesto::Testing {

using namespace Notify;
using namespace Tour;
using MVC::UIType;
using Mode = NavigateToScene::Mode;
using Sample::Failure;
namespace Shots = Sample::Shots;

namespace {

using Ids = std::vector<int>;

struct StageJourney : testing::Test, Journey {
    /// The stops whose panorama is in memory.
    Ids heldPanoramas(const QKContent::Location& location) const
    {
        // Ids come in the order of the tour, not of loading, so expected lists must be written in
        // tour order.
        Ids held;
        for (QKContent::Stop* each : location.orderedStops) {
            if (core().textureManager->cachedValue(MVC::PanoramaModel(*each).panoramaAsset()))
                held.push_back(each->id);
        }
        return held;
    }

    void waitUntilHeld(const Ids& stops, Where where = Where::current())
    {
        // The lists must be equal, so this waits for surplus panoramas to go as well as for
        // missing ones to come.
        waitFor([&] { return heldPanoramas(stop().location) == stops; }, where);
    }

    /// Notes each stop that a scene change reaches from now on.
    void watchArrivals()
    {
        addHandler<SceneDidChange>(
            *this, [this](SceneDidChange& note) { arrivals.push_back(note.sceneInfo->stop.id); });
    }

    /// Sets out from the first stop for one whose panorama the server holds back.
    void stallOnTheWayToCherryWalk()
    {
        // With no room for the tour, each panorama is fetched when it is needed.
        device.freeMegabytes = 10;
        server.fail({Failure::stall, Shots::cherryWalk.pictureFolder(), "GET"});
        startAt(greatCourt);
        watchArrivals();
        post<NavigateToScene>(Mode::byId, cherryWalk);
        // Two seconds later the current stop is still the first, which shows that the change is
        // pending when the caller goes on.
        play(2);
        ASSERT_EQ(stopId(), greatCourt);
    }

    void chooseLocationInTheMiddle()
    {
        waitFor(UIType::sceneNavigation);
        // Gives the strip time to settle, so that the tap at the centre of the screen meets the
        // focused card.
        play(2);
        tap(display.screenSize() / 2.0f);
    }

    Ids arrivals;
};

TEST_F(StageJourney, FirstRunFromTheSplashToLeavingTheLocation)
{
    start();
    waitFor([&] { return isShowing(UIType::splash); });
    chooseLocationInTheMiddle();
    waitForStop(greatCourt);
    EXPECT_TRUE(isShowing(UIType::main));
    EXPECT_TRUE(showsPanorama(Shots::court));
    EXPECT_FALSE(showsPanorama(Shots::fountain));
    EXPECT_EQ(core().config.user.launchCount(), 1);
    // The first stop has no predecessor, so only its successor is held with it.
    waitUntilHeld({greatCourt, fountain});

    play(3);
    drag({900, 120}, {500, 120}, 0.15, 0.5);
    play(1);
    EXPECT_GT(Camera::main()->node().forward().x, 0.2f) << "dragging to the left turns the view to the right";
    EXPECT_TRUE(showsPanorama(Shots::court));
    // A visit is recorded on leaving a stop, so there is none yet; the one expected after Next is
    // that of the great court, with its time there.
    EXPECT_TRUE(recordsOf(Analytics::EventName::sceneVisited).empty());
    EXPECT_FALSE(canTap("Next")) << "the display makes way";

    tap(Vec2(640, 120));
    tap(waitToReach("Next"));
    waitForStop(fountain);
    // The view was turned at the last stop, and the new one must start facing forward again.
    EXPECT_NEAR(Camera::main()->node().forward().x, 0, 0.01f);
    turnTo(180);
    EXPECT_TRUE(showsPanorama(Shots::fountain));
    waitUntilHeld({greatCourt, fountain, readingRoom});
    const auto visits = recordsOf(Analytics::EventName::sceneVisited);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_GT(visits.front().seconds, 2);
    EXPECT_EQ(UserRecords::instance().content.savedState.stopId, fountain);

    const double left = clock.seconds();
    tap(waitToReach("Back"));
    // A stop id of 0 means that no stop is open.
    waitFor([&] { return stopId() == 0; });
    // Leaving must not be cut short: it takes at least the full length of this cadence.
    EXPECT_GE(clock.seconds() - left, Cadence::dramaQueen);
    waitFor(UIType::sceneNavigation);
    EXPECT_FALSE(isOpen(UIType::main));
    EXPECT_EQ(root().getInChildren<MVC::PanoramaView>(), nullptr);

    chooseLocationInTheMiddle();
    // Choosing the location again begins at its first stop, although the visitor left it at the
    // fountain.
    waitForStop(greatCourt);
    turnTo(-90);
    EXPECT_TRUE(showsPanorama(Shots::court));
}

TEST_F(StageJourney, DownloadedTourRunsWithTheServerOff)
{
    startAt(greatCourt);
    // The download must be complete before the app is shut down, since the second run can fetch
    // nothing.
    waitFor([&] { return core().mediaBundle->status == MediaBundle::Status::complete; });
    shutDown();
    server.switchOff();
    setNetwork(Reachability::notReachable);

    start();
    waitForStop(greatCourt);
    EXPECT_TRUE(showsPanorama(Shots::court));
    EXPECT_EQ(root().find("System Alert"), nullptr);
    // The launch count was kept across the shutdown.
    EXPECT_EQ(core().config.user.launchCount(), 2);
    play(3);
    drag({900, 120}, {500, 120}, 0.15, 0.5);
    play(1);
    EXPECT_GT(Camera::main()->node().forward().x, 0.2f);
    EXPECT_TRUE(showsPanorama(Shots::court));
    tap(Vec2(640, 120));
    tap(waitToReach("Next"));
    waitForStop(fountain);
    EXPECT_TRUE(showsPanorama(Shots::fountain));
    goToStop(cherryWalk);
    EXPECT_TRUE(showsPanorama(Shots::cherryWalk));

    // With no bundle to work on, the offline switch stores the wish and deletes nothing.
    const auto files = cachedFiles("Inst");
    post<RequestMediaCaching>(false);
    play(1);
    EXPECT_FALSE(core().config.content.userWantsOfflineMode());
    EXPECT_EQ(cachedFiles("Inst"), files);
}

TEST_F(StageJourney, MissingPanoramaLeavesAnEmptySphereAndAWayOn)
{
    server.fail({.path = Shots::court.pictureFolder(), .status = 404});
    startAt(greatCourt);
    EXPECT_FALSE(showsPanorama(Shots::court));
    EXPECT_FALSE(looksLike(screenshot().average({{400, 300}, {880, 420}}), Color::black()));

    tap(waitToReach("Next"));
    waitForStop(fountain);
    // A failed panorama is not given up for good: with the server healed, coming back to the stop
    // shows it.
    server.heal();
    goToStop(greatCourt);
    EXPECT_TRUE(showsPanorama(Shots::court));
}

TEST_F(StageJourney, OnlyTheStopAndItsNeighboursAreHeld)
{
    startAt(greatCourt);
    goToStop(cherryWalk);
    // In tour order the stops are great court, fountain, reading room, cherry walk and balloon
    // day. At the cherry walk the two beside it are held; one stop back, balloon day is let go and
    // the fountain comes in.
    waitUntilHeld({readingRoom, cherryWalk, balloonDay});
    goToStop(readingRoom);
    waitUntilHeld({fountain, readingRoom, cherryWalk});

    // Taken before leaving, because afterwards there is no current stop to ask for its location.
    const QKContent::Location& location = stop().location;
    post<ExitLocation>();
    waitFor(UIType::sceneNavigation);
    EXPECT_EQ(heldPanoramas(location), Ids{});
}

TEST_F(StageJourney, APanoramaThatArrivesOnceItsStopIsUnloadedIsLetGo)
{
    device.freeMegabytes = 10;
    server.fail({Failure::stall, Shots::readingRoom.pictureFolder(), "GET"});
    startAt(greatCourt);
    // At the fountain the reading room is a neighbour, so its panorama is requested and stalls.
    // Going back to the great court unloads that stop with the request still open.
    goToStop(fountain);
    goToStop(greatCourt);
    server.heal();

    // Deliveries of one picture are in the order of their requests.
    const QKContent::Location& location = stop().location;
    const auto asset = MVC::PanoramaModel(**std::ranges::find(location.orderedStops, readingRoom, &QKContent::Stop::id))
                           .panoramaAsset();
    bool hasArrived = false;
    // Asked for after the app's own request, so its arrival proves that the app's delivery has
    // been made. The callback notes a bool and keeps no reference, which would hold the panorama
    // in memory.
    loadTexture(asset, *this, [&](const Ref<Texture>& texture) { hasArrived = texture.hasValue(); });
    waitFor([&] { return hasArrived; });
    // Letting go of this test's own count may take the services thread a moment.
    waitUntilHeld({greatCourt, fountain});
}

TEST_F(StageJourney, LowMemoryDeviceHoldsOneSmallerPanorama)
{
    device.facts.memoryMegabytes = 768;
    startAt(readingRoom);
    EXPECT_EQ(heldPanoramas(stop().location), Ids{readingRoom});

    tap(waitToReach("Next"));
    // The check inside the condition runs at each poll, so it also covers the time of the change:
    // the old panorama must be gone before the next is held.
    waitFor([&] {
        EXPECT_LE(heldPanoramas(stop().location).size(), 1u);
        return stopId() == cherryWalk;
    });
    waitForStop(cherryWalk);
    EXPECT_TRUE(showsPanorama(Shots::cherryWalk));
    EXPECT_EQ(heldPanoramas(stop().location), Ids{cherryWalk});
    // The large picture is not even requested, so the smaller one is not just scaled down on the
    // device.
    EXPECT_TRUE(server.requests(Shots::cherryWalk.picture(4096)).empty());
}

TEST_F(StageJourney, BackDuringAChangeAbandonsItAndWhatWaits)
{
    stallOnTheWayToCherryWalk();
    // Waits behind the stalled change, and must be dropped together with it.
    post<NavigateToScene>(Mode::next);
    tap(waitToReach("Back"));
    server.heal();
    // Posted after Back, while the app is leaving; it must not bring the visitor to a stop either.
    post<NavigateToScene>(Mode::byId, readingRoom);
    waitFor([&] { return stopId() == 0; });
    EXPECT_EQ(arrivals, Ids{});

    chooseLocationInTheMiddle();
    waitForStop(greatCourt);
    // The abandoned change must give back its request to pause the audio, or the count would stay
    // above 0.
    EXPECT_EQ(core().globalState.mainAudioPauseRequests.value(), 0);
    EXPECT_TRUE(showsPanorama(Shots::court));
}

TEST_F(StageJourney, OfTheNavigationsDuringAChangeTheLastRunsAfterIt)
{
    stallOnTheWayToCherryWalk();
    post<NavigateToScene>(Mode::byId, fountain);
    // Replaces the waiting request for the fountain. It is resolved when it runs, so it means the
    // stop before the cherry walk, the reading room, and not one before the great court.
    post<NavigateToScene>(Mode::previous);
    server.heal();
    waitForStop(readingRoom);
    EXPECT_EQ(arrivals, (Ids{cherryWalk, readingRoom}));
    turnTo(180);
    EXPECT_TRUE(showsPanorama(Shots::readingRoom));
    EXPECT_EQ(core().globalState.mainAudioPauseRequests.value(), 0);
}

TEST_F(StageJourney, NavigationThatLeadsNowhere)
{
    // The regatta does not belong to this location and no earlier visit is remembered, so the
    // first stop opens.
    start({oldCampus, regatta});
    waitForStop(greatCourt);
    watchArrivals();

    // Nothing comes before the first stop, so the navigation at the end of the fade has no target
    // and must not count as an arrival.
    compose<FadeCamera>(1.0f, Cadence::quick).append<NavigateToScene>(Mode::previous).post();
    waitForStop(greatCourt);
    // Index 0 is the stop already open, so this changes nothing.
    post<NavigateToScene>(Mode::indexed, 0);
    play(1);
    EXPECT_EQ(arrivals, Ids{});

    // An index past the end throws out of post() itself. The navigation after it shows that the
    // app still takes requests.
    EXPECT_THROW(post<NavigateToScene>(Mode::indexed, 5), KestoException);
    frames();
    post<NavigateToScene>(Mode::indexed, 3);
    waitForStop(cherryWalk);

    // A stop that is not in the location gives way to the one where the visitor was last.
    start({oldCampus, regatta});
    waitForStop(cherryWalk);
}

TEST_F(StageJourney, DescriptionsFollowTheLanguageAndTheLocationRemembersIt)
{
    const auto description = [] { return core().globalState.currentScene.value()->description(); };
    startAt(cherryWalk);
    const std::string english = description();
    goToStop(greatCourt);
    // Changed at the great court, where the cherry walk is not held, so that stop has to pick up
    // the language when it is loaded.
    core().globalState.languageType = LanguageName::spanish;
    goToStop(cherryWalk);
    const std::string spanish = description();
    EXPECT_NE(spanish, english) << "a stop that was not loaded during the change";

    core().globalState.languageType = LanguageName::french;
    // A language without a text of its own falls back to English.
    EXPECT_EQ(description(), english);
    // Spanish is set again so that the restart has it to remember; the English fallback would
    // otherwise hide what was kept.
    core().globalState.languageType = LanguageName::spanish;
    startAt(cherryWalk);
    EXPECT_EQ(description(), spanish);

    core().globalState.languageType = LanguageName::french;
    startAt(cherryWalk);
    EXPECT_EQ(core().globalState.languageType.value(), LanguageName::english) << "French is not on offer";
}

TEST_F(StageJourney, ForChineseTheStopsMandarinTextComesFirstAtAChangeOfLanguage)
{
    server.editInstitution([](nlohmann::json& reply) {
        for (auto& stop : reply["data"]["institutions"]["locations"][0]["stops"]) {
            auto& descriptions = stop["descriptions"];
            // The Chinese text is added to each stop, and ahead of the Mandarin one where there
            // are both, so taking the first match would give the wrong text.
            descriptions.push_back({{"language", "Chinese"}, {"description", "chinese"}});
            if (stop["stopid"] == cherryWalk || stop["stopid"] == fountain)
                descriptions.push_back({{"language", "Mandarin"}, {"description", "mandarin"}});
        }
    });
    const auto description = [] { return core().globalState.currentScene.value()->description(); };
    startAt(cherryWalk);
    core().globalState.languageType = LanguageName::chinese;
    EXPECT_EQ(description(), "mandarin");
    goToStop(fountain);
    EXPECT_EQ(description(), "mandarin") << "a stop that was not loaded at the change";
    // Waits until the cherry walk is no longer held, so that going there loads it again.
    waitUntilHeld({greatCourt, fountain, readingRoom});
    goToStop(cherryWalk);
    EXPECT_EQ(description(), "mandarin") << "a stop loaded again in the same language";
    // Passing through English makes the next assignment a real change of language.
    core().globalState.languageType = LanguageName::english;
    core().globalState.languageType = LanguageName::mandarin;
    EXPECT_EQ(description(), "mandarin");

    goToStop(greatCourt);
    core().globalState.languageType = LanguageName::english;
    core().globalState.languageType = LanguageName::mandarin;
    EXPECT_EQ(description(), "chinese") << "a stop without Mandarin text";
}

TEST_F(StageJourney, MobileDataWarningAtEachStopOfATourThatIsNotDownloaded)
{
    setNetwork(Reachability::carrierDataNetwork);
    startAt(cherryWalk);
    EXPECT_EQ(root().find("System Alert"), nullptr);
    // The warning depends on this record: on the same mobile network there was none before it was
    // cleared.
    stop().location.institution.usageRecord->setDownloaded(false);
    goToStop(readingRoom);
    tap("System Alert/Settings");
    EXPECT_EQ(device.settingsPagesOpened, 1);

    goToStop(cherryWalk);
    tap("System Alert/OK");
    // The tour is still not downloaded, but off mobile data there is nothing to warn about.
    setNetwork(Reachability::localAreaNetwork);
    goToStop(readingRoom);
    EXPECT_EQ(root().find("System Alert"), nullptr);
}

TEST_F(StageJourney, CallsToActionAreOfferedOnceAfterThirtyOneInteractions)
{
    startAt(cherryWalk);
    int offers = 0;
    addHandler<RequestUI>(*this, [&](RequestUI& note) { offers += note.type == UIType::actNow; });
    UserRecords::General& user = UserRecords::instance().general;
    // Adds interactions, then dismisses a UI, which is what prompts the check for an offer. It
    // returns the total of offers so far, so the expected numbers are cumulative.
    const auto offersAfter = [&](int interactions, UIType dismissed = UIType::options) {
        user.totalInteractions = user.totalInteractions + interactions;
        post<DismissUI>(dismissed);
        waitForRest();
        return offers;
    };

    EXPECT_EQ(offersAfter(28), 0) << "the location and the stop were the first two";
    // This makes 31, which is enough, but closing the web overlay is no occasion for an offer.
    // Being offline holds it back too, until the network returns.
    EXPECT_EQ(offersAfter(1, UIType::web2DOverlay), 0);
    setNetwork(Reachability::notReachable);
    EXPECT_EQ(offersAfter(0), 0);
    setNetwork(Reachability::localAreaNetwork);
    EXPECT_EQ(offersAfter(0), 1);
    // Forty more interactions bring no second offer in the same session.
    EXPECT_EQ(offersAfter(40, UIType::actNow), 1);

    // A new session allows another offer, but not after 30 more interactions. The next one is
    // enough, yet VR holds the offer back until the phone view returns.
    user.sessionCount = user.sessionCount + 1;
    EXPECT_EQ(offersAfter(30), 1);
    core().globalState.viewMode = ViewMode::vr;
    EXPECT_EQ(offersAfter(1), 1);
    core().globalState.viewMode = ViewMode::phone;
    EXPECT_EQ(offersAfter(0), 2);
}

TEST_F(StageJourney, ScreenIsBlackInTheBackgroundUnlessTheKeyboardIsUp)
{
    startAt(cherryWalk);
    const auto isBlack = [&] {
        // Frames have to be drawn after the change before the screenshot can show it.
        frames(2);
        return screenshot().average() == Color::black();
    };
    display.send(FocusEvent{.hasFocus = false});
    EXPECT_TRUE(isBlack());
    // Set while the app is still without focus, so the keyboard alone must bring the picture back.
    core().globalState.isMobileKeyboardActive = true;
    EXPECT_FALSE(isBlack());
    core().globalState.isMobileKeyboardActive = false;
    display.send(FocusEvent{.hasFocus = true});
    EXPECT_FALSE(isBlack());
}

TEST_F(StageJourney, DimmingDoesNotOutlastAnUnloadedStop)
{
    startAt(cherryWalk);
    const float bright = pixel({640, 400}).g;
    post<DimBackdrop>(0.5f, Cadence::quick);
    play(1);
    EXPECT_NEAR(pixel({640, 400}).g, bright / 2, 0.03f);

    goToStop(greatCourt);
    // Sent while the cherry walk is unloaded, so its own backdrop cannot receive it. The stop must
    // come back at full brightness all the same, not at the half it was left with.
    post<DimBackdrop>(1.0f, Cadence::quick);
    goToStop(cherryWalk);
    EXPECT_NEAR(pixel({640, 400}).g, bright, 0.03f);
}

} // namespace

} // namespace Kesto::Testing
