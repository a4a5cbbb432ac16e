/*
 * Exercises the details of a stop: a strip of cards with the description first and photos after
 * it, and the viewer that opens from a card. Both work on the stop's collection of items and share
 * its currentIndex, so turning a page in the viewer moves the strip, and closing the details sets
 * it back to 0. The language is shared through the global state in the same way. Changes to the
 * server's replies come before the start, and the helpers wait for each screen to open or close,
 * so a viewer has to be closed before the details beneath it.
 */
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "cache/AssetIdentifier.h"
#include "content/CollectionDataSource.h"
#include "content/SceneInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "journeys/Cards.h"
#include "phone/details/DetailsImage2D.h"
#include "phone/share/SocialShareModel.h"
#include "phone/viewer/MediaPage.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {
namespace {

using namespace Tour;
using Analytics::EventName;
using MVC::UIType;

// The centre of a window of 1280 by 720, where the current card lies. It does not follow a resize,
// so the test that changes the window asks the display instead.
const Vec2 middle(640, 360);

struct SceneDetailsJourney : testing::Test, Journey {
    // Call this before the start, since the app reads the tour then. The text is copied into the
    // edit, which may run after the caller's string is gone.
    void describeGreatCourt(std::string html)
    {
        server.editInstitution([html](nlohmann::json& reply) {
            for (auto& description : reply["data"]["institutions"]["locations"][0]["stops"][0]["descriptions"])
                description["description"] = html;
        });
    }

    void openDetails()
    {
        waitFor([&] { return canTap("Info"); });
        tap("Info");
        waitFor(UIType::sceneDetail);
    }

    void closeDetails()
    {
        tap("SceneDetails2DUIPrefab/Close");
        waitForClosed(UIType::sceneDetail);
    }

    // Without an argument this taps the card in the centre, which is the current one.
    void openViewer(Vec2 card = middle)
    {
        tap(card);
        waitFor(UIType::mediaViewer);
    }

    void closeViewer()
    {
        tap("Controls/Close");
        waitForClosed(UIType::mediaViewer);
    }

    // The pause lets the turn finish. A test that wants to interrupt a turn taps the button
    // itself.
    void turnPage(std::string_view button)
    {
        tap(button);
        play(0.5);
    }

    CollectionDataSource& items() const { return stop().supplementalMediaDataSource(); }
    Node& card(int index) { return cardOf(widget("DetailsFlow2DAnimatorPrefab"), index); }

    // The card's face is fully opaque once its content is ready, so this also tells that a photo
    // has arrived or has been given up.
    void waitForCard(int index)
    {
        waitFor([&] { return card(index).find("Face")->get<CanvasGroup>()->alpha == 1; });
    }

    // The viewer takes turns between two pages. Ask for the page again after each turn, since a
    // kept reference would point at the one that went away.
    Node& page() { return widget("First Page").isActive() ? widget("First Page") : widget("Second Page"); }
    // The current page must be one with a picture in it.
    AssetPicture& photo() { return *page().getInChildren<AssetPicture>(); }
};

TEST_F(SceneDetailsJourney, TheDescriptionIsReadInEachLanguageAndItsLinkOpens)
{
    startAt(greatCourt);
    // Twice, since a card that is bound again must not answer twice.
    openDetails();
    closeDetails();
    EXPECT_TRUE(showsPanorama(Sample::Shots::court));
    openDetails();
    EXPECT_EQ(textOf("SceneDetails2DUIPrefab/Top Bar/Title"), "The Great Court");

    const Screenshot english = screenshot();
    tap("Description Card/Language");
    tap("Dropdown List/Spanish");
    EXPECT_EQ(core().globalState.languageType.value(), LanguageName::spanish);
    EXPECT_TRUE(textOf("Description Card/Description").starts_with("Te damos"));
    EXPECT_NE(screenshot(), english);
    EXPECT_EQ(recordsOf(EventName::languageIconTapped).size(), 1u);
    // One is the dropdown's, and the other that of the global properties, which report every change of language.
    EXPECT_EQ(recordsOf(EventName::languageSelected).size(), 2u);

    openViewer();
    EXPECT_FALSE(canTap("Controls/Previous"));
    EXPECT_EQ(textOf("Controls/Language/Caption"), "Spanish");
    tap("Controls/Language");
    tap("Dropdown List/Arabic");
    // The new text has to be laid out before a link can be looked up by its position.
    frames();
    const Text& description = *page().find("Description")->get<Text>();
    EXPECT_TRUE(description.text.starts_with("مرحبًا"));
    EXPECT_EQ(description.style.font, core().globalState.getFontAsset(LanguageName::arabic));

    // Searches the text for a link in steps of 7 across and 11 up. In a box 20 wide starting at 0,
    // x goes 0, 7, 14, 21, and the next row then begins at 0 again. If there is no link, the
    // search ends above the box and the check of the opened address fails.
    const Rect bounds = description.node().rect().bounds();
    Vec2 point = bounds.min;
    while (point.y < bounds.max.y && !description.linkAt(point))
        point = point.x < bounds.max.x ? point + Vec2(7, 0) : Vec2(bounds.min.x, point.y + 11);
    tap(screenPosition(description.node(), {point, 0}).value());
    EXPECT_EQ(device.openedUrls, std::vector{server.url("/visit")});

    closeViewer();
    // The language chosen in the viewer must be the one the card shows afterwards.
    EXPECT_EQ(textOf("Description Card/Language/Caption"), "Arabic");
}

TEST_F(SceneDetailsJourney, TheStripFollowsTheViewerThroughThePhotos)
{
    startAt(greatCourt);
    openDetails();
    waitForCard(1);
    EXPECT_NEAR(card(1).rect().size().x / card(1).rect().size().y, Sample::Shots::hallPhoto.aspect, 0.05);
    // The second card lies at the right of the window while the description is in the centre, so a
    // tap there opens the viewer on a photo.
    openViewer({1150, 360});
    waitFor([&] { return photo().color.a == 1; });
    EXPECT_EQ(textOf("Photo Page/Title"), "Founders' Hall");
    EXPECT_FALSE(canTap("Controls/Language"));
    const Screenshot hall = screenshot();

    // The place is noted while the button can be found, so that two taps can follow each other
    // without a search or a wait between them.
    const Vec2 previous = locate("Controls/Previous");
    turnPage("Controls/Next");
    waitFor([&] { return photo().color.a == 1; });
    EXPECT_LT(screenshot().likenessTo(hall), 25);
    EXPECT_FALSE(canTap("Controls/Next"));
    tap(previous);
    // The page goes from 2 to 1 with the first tap. The second comes during that turn and must be
    // ignored, or the index would end at 0.
    tap(previous);
    play(0.5);
    EXPECT_EQ(items().currentIndex.value(), 1);

    // A tap on the photo hides the controls and another brings them back.
    tap(middle);
    play(0.5);
    EXPECT_FALSE(canTap("Controls/Close"));
    tap(middle);
    play(0.5);
    turnPage("Controls/Next");
    closeViewer();
    // The page turned in the viewer must be the card in the centre of the strip after closing.
    EXPECT_NEAR(locate(card(2)).x, middle.x, 2);

    // Dragging to the right goes back through the strip, from card 2 to card 1.
    drag(middle, middle + Vec2(600, 0), 0.5, 1);
    play(3);
    EXPECT_EQ(items().currentIndex.value(), 1);
    closeDetails();
    EXPECT_EQ(items().currentIndex.value(), 0);
}

TEST_F(SceneDetailsJourney, WithoutADescriptionTheFirstCardIsAPhoto)
{
    describeGreatCourt("");
    startAt(greatCourt);
    openDetails();
    waitForCard(0);
    EXPECT_FALSE(isVisible("Description Card"));
    openViewer();
    waitFor([&] { return photo().hasPicture(); });
    // The photo is now the first page, so there is neither a text to translate nor a page before
    // it.
    EXPECT_FALSE(isVisible("Info Page") || canTap("Controls/Language") || canTap("Controls/Previous"));
}

TEST_F(SceneDetailsJourney, ALongDescriptionScrollsAndIsReportedOnce)
{
    // A single word of 3000 letters is far more than the page can hold, and must still wrap and
    // scroll.
    describeGreatCourt(std::string(3000, 'm'));
    startAt(greatCourt);
    openDetails();
    openViewer();
    EXPECT_TRUE(recordsOf(EventName::descriptionScrolled).empty());
    for (int swipe = 0; swipe < 2; ++swipe)
        drag({640, 200}, {640, 400});
    // Two swipes of 200 each have to add up to more than one of them could give.
    EXPECT_GT(page().getInChildren<ScrollView>()->position(), 200);
    // The second swipe must not be reported again while the same description is open.
    EXPECT_EQ(recordsOf(EventName::descriptionScrolled).size(), 1u);
}

TEST_F(SceneDetailsJourney, ALatePhotoIsDroppedAndAFailedOneShowsThePlaceholder)
{
    // The hall photo belongs to card 1 and is late; the campus photo belongs to card 2 and is
    // missing.
    server.fail({.failure = Sample::Failure::stall, .path = "photos/hall", .method = "GET"});
    server.fail({.path = "photos/campus", .status = 404});
    startAt(greatCourt);
    openDetails();
    openViewer();
    turnPage("Controls/Next");
    turnPage("Controls/Next");
    waitFor([&] { return photo().color.a == 1; });
    // The point lies away from the centre, at 840 by 460, where the placeholder's plain colour is
    // expected.
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(200, 100)), Theme::placeholder));

    server.heal();
    // Waiting for card 1 shows that the late photo has come in. The viewer has moved on to page 2
    // by then and must not take it.
    waitForCard(1);
    EXPECT_FALSE(photo().hasPicture());
    closeViewer();
    EXPECT_NEAR(locate(card(2)).x, middle.x, 2);
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(200, 100)), Theme::placeholder));
}

TEST_F(SceneDetailsJourney, TheCardsKeepTheirGapsWhileAPhotoLoadsAndWhenTheWindowChangesShape)
{
    server.fail({.failure = Sample::Failure::stall, .path = "photos/hall", .method = "GET"});
    startAt(greatCourt);
    openDetails();
    const auto expectGaps = [&] {
        play(3);
        // Gives the place on the screen of a card's left edge for side -1 and of its right edge
        // for side 1, half its width from the centre.
        const auto edge = [&](int index, float side) {
            return screenPosition(card(index), {side * card(index).rect().size().x / 2, 0, 0})->x;
        };
        // The left edge of card 2 minus the right edge of card 1 is the gap, which must be 32
        // whatever shape the photo gives its card.
        EXPECT_NEAR(edge(2, -1) - edge(1, 1), 32, 1);
        EXPECT_NEAR(locate(card(2)).x, display.screenSize().x / 2, 3);
    };

    // One large turn of the wheel runs the strip to its last card, leaving card 1 beside it still
    // loading.
    wheel(middle, -1000);
    waitForCard(2);
    expectGaps();
    EXPECT_EQ(card(1).find("Loading Ring")->localScale.x, 1);
    server.heal();
    waitForCard(1);
    // The arrival of the photo can change the card's width, so the gap and the centring are
    // measured again.
    expectGaps();
    EXPECT_EQ(card(1).find("Loading Ring")->localScale.x, 0);
    display.resize({2400, 1080});
    expectGaps();
}

TEST_F(SceneDetailsJourney, TheButtonsSilenceTheNarrationAndShareTheStop)
{
    startAt(greatCourt);
    openDetails();
    // The reference follows the live count, while "before" is a copied number to compare with. The
    // comparison is relative because an open screen may hold a pause of its own.
    const Observable<int>& pauses = core().globalState.mainAudioPauseRequests;
    const int before = pauses;
    tap("Top Bar/Audio");
    EXPECT_EQ(pauses.value(), before + 1);
    tap("Top Bar/Audio");
    EXPECT_EQ(pauses.value(), before);
    EXPECT_EQ(recordsOf(EventName::soundButtonMute).size(), 1u);
    EXPECT_EQ(recordsOf(EventName::soundButtonUnmute).size(), 1u);

    std::shared_ptr<MVC::SocialShareModel> shared;
    // Every request for a screen passes here, and one with another kind of model sets "shared" to
    // null. The values are therefore read right after each share.
    addHandler<Notify::RequestUI>(
        *this, [&](Notify::RequestUI& note) { shared = std::dynamic_pointer_cast<MVC::SocialShareModel>(note.model); });
    const auto share = [&](std::string_view button) {
        tap(button);
        waitFor([&] { return root().find("Share Sheet") != nullptr; });
        waitForClosed(UIType::socialShare);
        tap("Share Sheet/Close");
    };
    share("Top Bar/Share");
    EXPECT_EQ(shared->subject, "Check out Larkmere College");
    EXPECT_TRUE(shared->body.starts_with("Check out The Great Court at Larkmere College Today.\n"));
    // From the details, the shared picture is the lowest asset of the stop's main media; from a
    // photo page, as below, it is that photo.
    EXPECT_EQ(shared->url, QKContent::lowestAssetOf(stop().mainMedia)->absolutePath);

    openViewer();
    share("Controls/Share");
    EXPECT_EQ(shared->url, "");
    turnPage("Controls/Next");
    share("Controls/Share");
    EXPECT_EQ(shared->url, items()[1].photoAsset->absolutePath);
    const auto requests = recordsOf(EventName::shareOptionsRequested);
    // Three shares were made, but a single request is recorded. The assertion also guards the
    // access to the first record.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0][Analytics::PName::sceneId], "1001");
    // The handler refers to the local "shared", so it has to go before this function ends.
    removeHandlers<Notify::RequestUI>(*this);
}

TEST_F(SceneDetailsJourney, LeavingTheLocationFromTheViewerLeavesBothScreensFitToOpenAgain)
{
    startAt(greatCourt);
    openDetails();
    openViewer();
    // The location is left while the page is still turning, so neither screen gets to close in the
    // usual way.
    tap("Controls/Next");
    post<Notify::ExitLocation>();
    waitFor(UIType::sceneNavigation);
    play(0.5);
    tap(middle);
    waitForStop(greatCourt);

    openDetails();
    // The strip has to start from its first card again, not from the page the viewer was turning
    // to.
    EXPECT_NEAR(locate(card(0)).x, middle.x, 2);
    openViewer();
    turnPage("Controls/Next");
    // One turn from the description gives 1, so nothing of the interrupted turn is left over.
    EXPECT_EQ(items().currentIndex.value(), 1);
    closeViewer();
    closeDetails();
}

} // namespace
} // namespace Kesto::Testing
