/*
 * Drives the main display of the phone through taps, drags and posted messages, then checks what
 * is visible, which screens were requested and which analytics events were recorded. A test first
 * arrives at a stop, which also installs a handler that keeps the latest requested model for each
 * screen type. Pressing a button through openedBy empties that map, waits for the new request and
 * closes the screen again, so one test can try several buttons in a row. The offer of the calls to
 * action is provoked by raising the interaction count and then closing the options.
 */
#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "content/SceneInfo.h"
#include "content/records/UserRecords.h"
#include "phone/hud/Main2DUIController.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {

using namespace MVC;
using namespace Notify;
using namespace Tour;
using Analytics::EventName;

namespace {

constexpr Vec2 sky{420, 560};

struct HeadsUpDisplayJourney : testing::Test, Journey {
    using Journey::Journey;

    void arriveAt(int stopId, Where where = Where::current())
    {
        startAt(stopId, where);
        waitFor(UIType::main, where);
        // Added only once the main display is up, so requests made during the start are not in the
        // map. A later request of the same type replaces the earlier one.
        addHandler<RequestUI>(*this, [this](RequestUI& note) { requests[note.type] = note.model; });
        play(Cadence::dramaQueen);
    }

    /// Taps a button, takes the model of the screen that it asks for, and closes that again.
    template<typename M>
    std::shared_ptr<M> openedBy(std::string_view button, UIType type)
    {
        // Without this, a request left from an earlier tap would satisfy the wait below at once
        // and its old model would be returned.
        requests.clear();
        tap(button);
        waitFor([&] { return requests.contains(type); });
        post<DismissUI>(type);
        waitForClosed(type);
        play(1);
        // The result is null if the screen was requested with another kind of model. Callers use
        // it without a check, so M has to match the type.
        return std::dynamic_pointer_cast<M>(requests[type]);
    }

    void exploreForAWhile()
    {
        // Raises the stored count directly, which spares a test from opening 31 elements. The
        // offer itself comes only when the options are closed afterwards.
        auto& interactions = UserRecords::instance().general.totalInteractions;
        interactions = interactions + 31;
    }

    void openAndCloseOptions()
    {
        tap("More");
        waitFor(UIType::options);
        tap("Options/Close");
        waitForClosed(UIType::options);
    }

    void activateElement()
    {
        post<ActivateInteractiveElement>();
        play(1);
    }

    std::map<UIType, std::shared_ptr<Model>> requests;
};

struct RegistrationOfferJourney : HeadsUpDisplayJourney {
    // The option has to reach the Journey constructor, which is why the base fixture inherits the
    // constructors of Journey.
    RegistrationOfferJourney()
        : HeadsUpDisplayJourney({.registration = true})
    {
    }
};

TEST_F(HeadsUpDisplayJourney, NextMovesOnUnderCoverAndBackLeaves)
{
    arriveAt(readingRoom);
    EXPECT_TRUE(looksLike(pixel(locate("Next") + Vec2(0, 28)), Theme::accent));
    tap("Next");
    play(0.5);
    // The stop must not change at once: half a second after the tap the old one is still current,
    // and only later does the next one take over.
    EXPECT_EQ(stopId(), readingRoom);
    waitForStop(cherryWalk);
    EXPECT_EQ(textOf("Stop Title"), TitleLayout(stop().textContent.title).text);
    EXPECT_EQ(recordsOf(EventName::nextButtonTapped).size(), 1u);

    tap("Back");
    waitFor(UIType::sceneNavigation);
    EXPECT_FALSE(isOpen(UIType::main));
    EXPECT_EQ(recordsOf(EventName::backButtonTapped).size(), 1u);
}

TEST_F(HeadsUpDisplayJourney, ALoneStopOffersNoWayOnOrOut)
{
    // Leaves one location with one stop and no tours. Erasing the first action moves the others
    // up, so the "Visit" that is normally Call To Action 2 is expected as number 1, and number 3
    // disappears.
    server.editInstitution([](nlohmann::json& reply) {
        auto& locations = reply["data"]["institutions"]["locations"];
        locations.erase(1);
        auto& location = locations[0];
        location["stops"] = nlohmann::json::array({location["stops"][0]});
        location["tours"] = nlohmann::json::array();
        location["actionButtons"]["actions"].erase(0);
    });
    arriveAt(greatCourt);
    for (const char* absent : {"Next", "Back", "Map", "Title Arrow", "Call To Action 3", "Register"})
        EXPECT_FALSE(isVisible(absent)) << absent;
    EXPECT_EQ(textOf("Call To Action 1/Caption"), "Visit");
    tap("Scenes");
    // The Scenes button may be tapped here but must ask for nothing, as there is no other stop to
    // go to.
    EXPECT_TRUE(requests.empty());
}

TEST_F(HeadsUpDisplayJourney, EachButtonAsksForItsScreen)
{
    arriveAt(greatCourt);
    const auto map = openedBy<NativeWebOverlayModel>("Map", UIType::web2DOverlay);
    EXPECT_EQ(map->url, server.url("/tour/map/42/101?xrmap=1&stopid=1001&skipPrompt=1"));
    EXPECT_EQ(recordsOf(EventName::mapRequested).at(0)[Analytics::PName::sceneId], "1001");

    const auto visit = openedBy<NativeWebOverlayModel>("Call To Action 2", UIType::web2DOverlay);
    // The activation index counts from zero, so the second button gives 1. A page opened straight
    // from the display is not marked as prompted, unlike one from the Act Now panel.
    EXPECT_EQ(std::tuple(visit->url, visit->activationIndex, visit->wasPrompted, visit->useToolbar),
        std::tuple(server.url("/visit"), 1, false, true));

    // Compares addresses, so the screen must refer to the data source of the stop itself and an
    // equal copy would fail.
    EXPECT_EQ(
        &openedBy<SceneDetailsModel>("Info", UIType::sceneDetail)->dataSource, &stop().supplementalMediaDataSource());
    EXPECT_EQ(openedBy<SceneNavModel>("Scenes", UIType::sceneNavigation)->navLabel, "Scenes");

    setNetwork(Reachability::notReachable);
    requests.clear();
    // Offline, each link must end in a dialogue with an Ok button instead of a web page. The count
    // of map events below stays at the one from the first, online tap.
    for (const char* link : {"Map", "Call To Action 1"}) {
        tap(link);
        waitFor([&] { return canTap("Ok"); });
        tap("Ok");
        waitFor(UIType::main);
        play(1);
    }
    EXPECT_FALSE(requests.contains(UIType::web2DOverlay));
    EXPECT_EQ(recordsOf(EventName::mapRequested).size(), 1u);

    tap("VR");
    waitFor([&] { return core().globalState.viewMode == ViewMode::vr; });
    EXPECT_EQ(recordsOf(EventName::vrSelected).size(), 1u);
}

TEST_F(HeadsUpDisplayJourney, TapsAndQuickPansClearTheViewButNotJustAfterAnArrival)
{
    arriveAt(readingRoom);
    goToStop(cherryWalk);
    // This tap comes right after the arrival and must be ignored, so More can still be tapped once
    // the cadence has passed.
    tap(sky);
    play(Cadence::dramaQueen);
    ASSERT_TRUE(canTap("More"));

    const Screenshot withDisplay = screenshot();
    tap(sky);
    play(0.2);
    // The second tap follows after 0.2 seconds and must not bring the display back, so the pair
    // counts as one clearing.
    tap(sky);
    play(1);
    for (const char* piece : {"Back", "Call To Action 3", "More", "Scenes", "Next"})
        EXPECT_FALSE(isVisible(piece)) << piece;
    // The edge of the picture has to brighten by more than half when the display goes, for example
    // from 0.2 to above 0.3.
    EXPECT_GT(pixel({640, 4}).g, withDisplay.at({640, 4}).g * 1.5f);

    tap(sky);
    play(1);
    // The same drag of 400 is made twice. Made soon after the display came back, it still leaves
    // More within reach in the end; made later, it clears the view. The drag of 60 between them
    // must leave the display alone.
    drag(sky, sky + Vec2(400, 0), 0.1, 0.2);
    play(Cadence::dramaQueen);
    ASSERT_TRUE(canTap("More"));
    drag(sky, sky + Vec2(60, 0), 1, 0.2);
    play(1);
    ASSERT_TRUE(canTap("More"));
    drag(sky, sky + Vec2(400, 0), 0.1, 0.2);
    play(1);
    EXPECT_FALSE(isVisible("More"));
}

TEST_F(HeadsUpDisplayJourney, ATapClearsTheViewOfAStopThatWasReachedInVR)
{
    arriveAt(readingRoom);
    tap("VR");
    play(2);
    goToStop(cherryWalk);
    key(Key::escape);
    play(Cadence::dramaQueen);
    ASSERT_TRUE(canTap("More"));
    tap(sky);
    play(1);
    EXPECT_FALSE(isVisible("More"));
}

TEST_F(HeadsUpDisplayJourney, TheActionsThatHaveNoButtonWorkToo)
{
    arriveAt(cherryWalk);
    // These handlers are called on the view itself because no button leads to them. The one for
    // the title must request nothing.
    auto& view = *root().getInChildren<Main2DUIView>();
    view.onPressStopTitleButton();
    EXPECT_TRUE(requests.empty());

    view.onPressWifiButton();
    waitFor(UIType::popupDialogue);
    EXPECT_EQ(textOf("Dialogue/Title"), "Network Status");
    tap(sky);
    waitFor(UIType::main);

    view.onPressPreviousButton();
    waitForStop(readingRoom);
}

TEST_F(HeadsUpDisplayJourney, TheCounterComesWithTheFirstElementAndListsThemAll)
{
    arriveAt(readingRoom);
    EXPECT_FALSE(isVisible("Counter"));
    // One of the two elements counts as used before the counter first appears, which gives 1/2
    // below and makes the first row of the list a visited one.
    stop().hotspotParent.hotspots.front()->usageRecord->addUsage();
    activateElement();
    // Activating a second time must not report the counter again, so a single event is expected.
    activateElement();
    EXPECT_EQ(textOf("Counter/Count"), "1/2");
    EXPECT_EQ(recordsOf(EventName::elementCounterInView).size(), 1u);

    const auto rows = openedBy<InteractionsModel>("Counter", UIType::interactionsViewer)->interactionButtonsData;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tuple(rows[0].id, rows[0].isVisited, rows[0].mediaType),
        std::tuple(2007, true, QKContent::MediaType::text));
    EXPECT_EQ(
        std::tuple(rows[1].id, rows[1].isVisited, rows[1].title, rows[1].index), std::tuple(4002, false, "Video 1", 1));

    goToStop(cherryWalk);
    play(Cadence::dramaQueen);
    EXPECT_FALSE(isVisible("Counter"));
    records.clear();
    // With the view cleared, activating an element does not show the counter. It appears with the
    // rest of the display on the next tap, and its event is not recorded a second time at this new
    // stop.
    tap(sky);
    activateElement();
    EXPECT_FALSE(isVisible("Counter"));
    tap(sky);
    play(1);
    EXPECT_TRUE(canTap("Counter"));
    EXPECT_TRUE(recordsOf(EventName::elementCounterInView).empty());
}

TEST_F(HeadsUpDisplayJourney, TheInfoIconPulsesWhileTheNarrationPlays)
{
    startAt(cherryWalk);
    const Image& ring = *widget("Pulse Ring").get<Image>();
    waitFor([&] { return ring.color.a > 0.5f; });
    play(8);
    // One look could fall between two pulses, so the ring is checked three times, half a second
    // apart.
    for (int glance = 0; glance < 3; ++glance, play(0.5))
        EXPECT_EQ(ring.color.a, 0);
}

TEST_F(HeadsUpDisplayJourney, AKeenVisitorIsOfferedTheCallsToAction)
{
    arriveAt(cherryWalk);
    exploreForAWhile();
    openAndCloseOptions();
    waitFor(UIType::actNow);
    EXPECT_FALSE(isShowing(UIType::main));
    EXPECT_FALSE(isVisible("Act Now/Register"));
    EXPECT_TRUE(looksLike(pixel(locate("Action 1") + Vec2(120, 0)), Theme::accent));
    tap("Act Now/Close");
    waitFor(UIType::main);

    // Counts another session before the second attempt, as the offer has already been made and
    // closed once in this one.
    countOneMore(UserRecords::instance().general.sessionCount);
    exploreForAWhile();
    play(1);
    openAndCloseOptions();
    waitFor(UIType::actNow);
    const auto page = openedBy<NativeWebOverlayModel>("Action 3", UIType::web2DOverlay);
    EXPECT_EQ(
        std::tuple(page->url, page->activationIndex, page->wasPrompted), std::tuple(server.url("/apply"), 2, true));
    // Opening a page from the panel also ends the panel: once the page is dismissed, the main
    // display is back without a tap on Close.
    EXPECT_FALSE(isOpen(UIType::actNow));
    EXPECT_TRUE(canTap("More"));
}

TEST_F(HeadsUpDisplayJourney, APanelThatLosesTheNetworkOnItsWayGivesTheDisplayBack)
{
    arriveAt(cherryWalk);
    exploreForAWhile();
    tap("More");
    waitFor(UIType::options);
    tap("Options/Close");
    // Waits only until the panel is open, not until it is fully shown, because the network has to
    // fail while it is still on its way.
    waitFor([&] { return isOpen(UIType::actNow); });
    setNetwork(Reachability::notReachable);
    waitForClosed(UIType::actNow);
    waitFor([&] { return canTap("More"); });
}

TEST_F(RegistrationOfferJourney, RegisterStandsInForTheFirstCallToAction)
{
    start({oldCampus, cherryWalk});
    // The condition also acts: it dismisses a web page whenever one is open, until More can be
    // tapped. The handler is added only afterwards, so requests from this phase are not counted.
    waitFor([&] {
        if (isOpen(UIType::web2DOverlay))
            post<DismissUI>(UIType::web2DOverlay);
        return canTap("More");
    });
    addHandler<RequestUI>(*this, [this](RequestUI& note) { requests[note.type] = note.model; });
    play(1);
    EXPECT_FALSE(isVisible("Call To Action 1"));
    EXPECT_EQ(openedBy<NativeWebOverlayModel>("Invitations/Register", UIType::web2DOverlay)->url,
        registrationUrlOf(stop().location));

    exploreForAWhile();
    openAndCloseOptions();
    waitFor(UIType::actNow);
    EXPECT_FALSE(isVisible("Action 1"));
    EXPECT_EQ(openedBy<NativeWebOverlayModel>("Act Now/Register", UIType::web2DOverlay)->label, "Registration");

    // Setting the flag is enough: within the next frames the first call to action takes its place
    // back from Register.
    UserRecords::instance().general.userHasRegistered = true;
    frames();
    EXPECT_TRUE(canTap("Call To Action 1"));
    EXPECT_FALSE(isVisible("Invitations/Register"));
}

} // namespace
} // namespace Kesto::Testing
