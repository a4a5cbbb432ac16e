/*
 * Plays through the card list of locations and stops in the running app: opening it, dragging and
 * wheeling the strip, choosing, and closing. Some tests use the list that the app opens itself.
 * Others call openList(), which posts a model over the fixture's own `list` and collects choices
 * in `chosen`, so that focus and taps can be checked without a change of stop. The app has to be
 * at a stop before that, because the items are copies of the current location's.
 */
#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "content/CollectionDataSource.h"
#include "content/SceneInfo.h"
#include "engine/ui/ScrollView.h"
#include "journeys/Cards.h"
#include "phone/browser/InstitutionButton.h"
#include "phone/scenelist/SceneImage2D.h"
#include "presentation/ScreenModels.h"
#include "services/TextureManager.h"
#include "support/Journey.h"

namespace Kesto::Testing {
namespace {

using namespace Tour;
using Analytics::EventName;
using MVC::SceneNavModel;
using MVC::UIType;

const Vec2 middle(640, 340);
const Vec2 rightNeighbour(1100, 340);

struct SceneListJourney : testing::Test, Journey {
    // Runs before the members are destroyed, so the app is shut down while `list`, which its model
    // works on, still exists.
    ~SceneListJourney() override { Core::shutDown(); }

    void openScenes()
    {
        waitFor([&] { return canTap("Scenes"); });
        tap("Scenes");
        waitForList();
    }

    void waitForList()
    {
        waitFor(UIType::sceneNavigation);
        play(0.5);
    }

    /// A list of the test's own, whose choices go to `chosen`.
    void openList(std::vector<CollectionItem> items)
    {
        // Noting the index instead of navigating keeps the list open after a choice, so a test can
        // go on with the same strip.
        const SceneNavModel::ActivationHandler choose(
            *this, [this](const auto& item) { chosen.push_back(item.index); });
        // The tests read list->currentIndex to learn where the strip stopped, so the model must
        // work on this very object. Another call replaces the data source in place.
        const auto model = std::make_shared<SceneNavModel>(list.emplace(std::move(items)), SceneNavModel::cardFlowPath,
            SceneNavModel::cardPath, choose, SceneNavModel::scenesLabel, true);
        post<Notify::RequestUI>(UIType::sceneNavigation, model, true, 0.0f, ScreenOrientation::landscapeLeft);
        waitForList();
    }

    const CollectionItem& stopItem(int index) const { return stop().location.stopDataSource()[index]; }
    Node& strip() { return widget("CardFlow2DAnimatorPrefab"); }
    // The index is that of the item in the list, not of a child node: the strip has far fewer
    // nodes than a long list has items.
    Node& card(int index) { return cardOf(strip(), index); }
    AssetPicture& pictureOf(int index) { return *card(index).getInChildren<AssetPicture>(); }

    std::optional<CollectionDataSource> list;
    std::vector<int> chosen;
};

TEST_F(SceneListJourney, AVisitorChoosesALocationAndThenAStop)
{
    start();
    waitForList();
    EXPECT_FALSE(canTap("SceneNav2DPrefab/Close") || canTap("SceneNav2DPrefab/Back"));
    EXPECT_FALSE(card(0).find("Visited")->isActive());
    tap(card(0));
    waitForStop(greatCourt);
    // Choosing a location is not recorded as viewing the scene list; the two records expected at
    // the end come from the two openScenes() calls.
    EXPECT_TRUE(recordsOf(EventName::sceneListViewed).empty());

    goToStop(readingRoom);
    openScenes();
    // The list opens on the current stop. The reading room has index 2, so card 2 is centred and
    // enlarged while card 3 stays smaller.
    EXPECT_NEAR(locate(card(2)).x, middle.x, 2);
    EXPECT_NEAR(card(2).localScale.x, 1.1f, 0.01f);
    EXPECT_LT(card(3).localScale.x, 0.95f);
    EXPECT_TRUE(card(2).find("Active Scene")->isActive());
    EXPECT_FALSE(card(3).find("Active Scene")->isActive());
    // The check mark is hidden by its scale: 1 at the great court, which has been visited, and 0
    // at the cherry walk, which has not.
    EXPECT_EQ(card(0).find("Check Mark")->localScale.x, 1);
    EXPECT_EQ(card(3).find("Check Mark")->localScale.x, 0);
    waitFor([&] { return looksLike(pixel(locate(*card(2).find("Pin")) + Vec2(21, 0)), Theme::accent); });

    // A card beside the focus can be chosen directly, without first being brought to the middle.
    tap(rightNeighbour);
    waitForStop(cherryWalk);
    EXPECT_TRUE(showsPanorama(Sample::Shots::cherryWalk));
    openScenes();
    tap("SceneNav2DPrefab/Close");
    waitForClosed(UIType::sceneNavigation);
    EXPECT_TRUE(showsPanorama(Sample::Shots::cherryWalk));
    EXPECT_EQ(recordsOf(EventName::sceneListViewed).size(), 2u);
    // A list left by choosing a card counts as closed, just like the one left by its button.
    EXPECT_EQ(recordsOf(EventName::sceneListClosed).size(), 2u);
}

TEST_F(SceneListJourney, BackLeadsFromTheLocationsToTheOtherInstitutions)
{
    start({.deployment = Sample::Deployment::multiInstitution});
    waitFor(UIType::institutionBrowser);
    tap(root().getInChildren<MVC::InstitutionButton>()->node());
    waitForList();
    // The position is kept because the second tap must land on the same spot, whatever the first
    // has done to the button.
    const Vec2 back = locate("SceneNav2DPrefab/Back");
    tap(back);
    tap(back);
    waitForClosed(UIType::sceneNavigation);
    waitFor(UIType::institutionBrowser);
}

TEST_F(SceneListJourney, TheStripComesToRestOnACardHoweverItIsLetGo)
{
    startAt(greatCourt);
    openList(std::vector(60, stopItem(0)));
    // Position and index are checked together: after six seconds the card that the data source
    // calls current must be within 2 pixels of the middle.
    const auto restsOnFocus = [&] {
        play(6);
        return std::abs(locate(card(list->currentIndex)).x - middle.x) <= 2;
    };

    drag(middle, middle - Vec2(400, 0), 0.5, 1);
    EXPECT_TRUE(restsOnFocus());
    EXPECT_EQ(list->currentIndex.value(), 1);

    // So fast that cards cross the centre between two frames.
    drag({1250, 340}, {30, 340}, 0.05);
    EXPECT_TRUE(restsOnFocus());
    // The drag of 400 pixels moved the focus by one card, so 1220 pixels alone cannot pass index
    // 11; the rest is momentum.
    EXPECT_GT(list->currentIndex.value(), 11);
    // Eleven nodes serve sixty items, so cards are reused as the strip moves.
    EXPECT_EQ(strip().get<ScrollView>()->content->node().children().size(), 11u);

    wheel(middle, 1000);
    EXPECT_TRUE(restsOnFocus());
    EXPECT_EQ(list->currentIndex.value(), 0);

    // Each case starts where the one before ended. From 0, one step leads to 1, ten steps at once
    // lead only to 3, and a fifth of a step back still moves a whole card to 2. Then -1000 stops
    // at the last index, 59, a further step stays there, and one back gives 58.
    for (const auto& [stepsAway, focus] : {std::pair(-1.0f, 1), {-10, 3}, {0.2f, 2}, {-1000, 59}, {-1, 59}, {1, 58}}) {
        wheel(middle, stepsAway);
        EXPECT_TRUE(restsOnFocus()) << stepsAway;
        EXPECT_EQ(list->currentIndex.value(), focus) << stepsAway;
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(SceneListJourney, OnlyAShortStillPressChoosesACard)
{
    startAt(greatCourt);
    openList(std::vector(3, stopItem(0)));
    // The time limit lies between 0.25 and 0.4 seconds. Travel is limited along each axis, not by
    // length: (-50, 50) is about 71 long and still a tap, while 51 along one axis is not.
    const struct {
        Vec2 travel;
        double seconds;
        bool isTap;
    } cases[] = {{{0, 0}, 0.25, true}, {{0, 0}, 0.4, false}, {{-50, 50}, 0.1, true}, {{-51, 0}, 0.1, false},
        {{0, 51}, 0.1, false}};
    for (const auto& each : cases) {
        press(middle);
        moveFinger(middle + each.travel);
        play(each.seconds);
        release();
        // The exchange empties `chosen` for the next case, and comparing the size with a bool also
        // rules out a double choice.
        EXPECT_EQ(std::exchange(chosen, {}).size(), each.isTap) << each.travel.x << ", " << each.seconds;
        play(3);
    }

    // The second tap hits a card while the list is closing, and must choose nothing.
    tap("SceneNav2DPrefab/Close");
    tap(middle);
    waitForClosed(UIType::sceneNavigation);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(SceneListJourney, ALatePictureIsDroppedAndAFailedOneLeavesAUsableCard)
{
    // The stalled photo stays pending until heal(), while the other fails with 404.
    server.fail({.failure = Sample::Failure::stall, .path = "photos/hall", .method = "GET"});
    server.fail({.path = "photos/campus", .status = 404});
    startAt(greatCourt);
    // Photos, since the tour does not open before its panoramas have come.
    CollectionItem late = stopItem(0);
    CollectionItem failing = stopItem(0);
    late.panoramaAssetLowRes = stop().supplementalMediaDataSource()[1].photoAsset;
    failing.panoramaAssetLowRes = stop().supplementalMediaDataSource()[2].photoAsset;
    // Indices 0 to 19 wait for the late picture, 20 to 39 have one that arrives, and 40 has the
    // one that fails.
    std::vector items(20, late);
    items.insert(items.end(), 20, stopItem(0));
    items.push_back(failing);
    openList(items);
    EXPECT_FALSE(pictureOf(0).hasPicture());

    // Going to the end makes cards that asked for the late picture serve other items, which is
    // when a late delivery could do harm.
    wheel(middle, -1000);
    waitFor([&] { return card(40).find("Face")->get<CanvasGroup>()->alpha == 1 && pictureOf(39).hasPicture(); });
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(120, 80)), Theme::placeholder));
    tap(middle);
    EXPECT_EQ(chosen, std::vector{40});

    const auto shown = pictureOf(39).texture;
    bool hasArrived = false;
    // This request is made after those of the cards, so once it is answered theirs have been
    // answered too, and the pictures can be compared.
    loadTexture(late.panoramaAssetLowRes, *this, [&](const auto&) { hasArrived = true; });
    server.heal();
    waitFor([&] { return hasArrived; });
    for (int index = 35; index < 40; ++index)
        EXPECT_EQ(pictureOf(index).texture, shown);
    EXPECT_FALSE(pictureOf(40).hasPicture());
}

TEST_F(SceneListJourney, AListThatWasOnItsWayInVRShowsAsCardsOnThePhone)
{
    startAt(fountain);
    post<Notify::ChangeViewMode>(ViewMode::vr);
    waitFor([] { return core().globalState.viewMode == ViewMode::vr; });
    const auto model = std::make_shared<SceneNavModel>(stop().location.stopDataSource(), SceneNavModel::sphereFlowPath,
        SceneNavModel::spherePath, SceneNavModel::ActivationHandler(), SceneNavModel::scenesLabel, true);
    post<Notify::RequestUI>(UIType::sceneNavigation, model, true, 0.0f, ScreenOrientation::landscapeLeft);
    // Short enough that the switch back to the phone meets the list while it is still on its way.
    play(0.2);

    post<Notify::ChangeViewMode>(ViewMode::phone);
    waitFor([] { return core().globalState.viewMode == ViewMode::phone; });
    play(3);
    // The fountain has index 1, so the list still opens on the current stop.
    EXPECT_NEAR(locate(card(1)).x, middle.x, 2);
    tap("SceneNav2DPrefab/Close");
    waitForClosed(UIType::sceneNavigation);
}

} // namespace
} // namespace Kesto::Testing
