/*
 * Opens the hotspots of one court and checks their text, photo, video and panorama screens, then
 * the list of elements, by sampling pixels, recorded sound, usage records and analytics events.
 * Tests that need their own media or captions prepare the server before the tour starts. Opening a
 * hotspot empties the event records just before the tap, so the events compared afterwards begin
 * with that opening. Closing waits for the button, and a further check turns the view away from
 * the previews before it compares the panorama.
 */
#include "bus/InputMessages.h"
#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "elements/interactions/InteractionButton.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "support/Journey.h"
#include "support/MadeMedia.h"
#include "support/SoundRecorder.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {
namespace {

using namespace MVC;
using Analytics::PName;
using enum Analytics::EventName;
using Events = std::vector<Analytics::EventName>;
namespace Shots = Sample::Shots;

// The hotspots of the Great Court.
constexpr int clockPhoto = 2001;
constexpr int weaversText = 2002;
constexpr int towerPanorama = 2003;
constexpr int sailingVideo = 2004;
constexpr int libraryPhoto = 2006;

constexpr Color orange = Color::hex(0xFF8000);
constexpr Vec2 upperMiddle{640, 560};

struct HotspotScreenJourney : testing::Test, Journey {
    void serve(const std::string& path, const std::string& ffmpegArguments)
    {
        // The file is named after the last part of the path, so two served paths with the same
        // ending would share one file in the folder.
        const auto file = makeMedium(folder.path / std::filesystem::path(path).filename(), ffmpegArguments);
        server.route(Sample::Paths::media + path, Sample::Reply{.file = file});
    }

    void describe(std::map<int, std::string> descriptions)
    {
        // The lambda keeps its own copy of the map, so it does not depend on the argument
        // outliving this call. Only the first location and the first media item of each hotspot
        // are edited.
        server.editInstitution([descriptions](nlohmann::json& reply) {
            for (auto& panorama : reply["data"]["institutions"]["locations"][0]["panoramas"]) {
                for (auto& hotspot : panorama["hotspots"]) {
                    auto& item = hotspot["media_items"][0];
                    if (descriptions.contains(hotspot["id"]))
                        item["description"] = item["meta2"] = descriptions.at(hotspot["id"]);
                }
            }
        });
    }

    Node& hotspot(int id) { return widget("Hotspot " + std::to_string(id)); }
    Text& text(std::string_view name) { return *widget(name).get<Text>(); }
    Usage& usage(int id)
    {
        // The result of the search is used unchecked, so the id must belong to a hotspot of the
        // current stop.
        return *(*std::ranges::find(stop().hotspotParent.hotspots, id, &QKContent::Hotspot::id))->usageRecord;
    }

    void open(int id)
    {
        // From the side, so that no neighbour keeps the gaze and covers this one with its preview.
        const Vec3 angles = toEuler(lookRotation(hotspot(id).worldPosition()));
        turnTo(angles.y - 40, deltaDegrees(0, angles.x));
        lookAt(hotspot(id));
        play(1.5);
        // Drops whatever the turning and gazing recorded, so that hotspotEvents starts with the
        // tap.
        records.clear();
        tap(hotspot(id));
        waitFor(UIType::hotspot);
    }

    void close()
    {
        waitFor([&] { return canTap("Modal/Close"); });
        // The position is taken once because the button may be gone by the second tap. That extra
        // tap checks that an impatient visitor neither closes twice nor sets off something else.
        const Vec2 button = locate("Modal/Close");
        tap(button);
        tap(button);
        waitForClosed(UIType::hotspot);
    }

    /// Looks where no preview is in the way.
    testing::AssertionResult isBackInTheCourt()
    {
        turnTo(150, 10);
        play(2);
        waitFor([&] { return !isCovered(); });
        return showsPanorama(Shots::court);
    }

    void openList()
    {
        waitFor([&] { return canTap("Counter Shelf/Counter"); });
        tap("Counter Shelf/Counter");
        waitFor(UIType::interactionsViewer);
    }

    Node& row(const std::string& title)
    {
        Node* found = nullptr;
        root().forEachLive<InteractionButton>([&](InteractionButton& cell) {
            if (cell.node().find("Title")->get<Text>()->text == title)
                found = &cell.node();
        });
        // Throws instead of returning null, so a missing title ends the test with its name. If
        // several live rows share a title, the last one found is returned.
        return found ? *found : throw std::runtime_error("No row says " + title);
    }

    bool isMarked(const std::string& title)
    {
        const Vec2 middle = locate(*row(title).find("Mark"));
        const Color mark = screenshot().average({middle - 8.0f, middle + 8.0f});
        // Averages a square of 16 by 16 around the middle and calls it marked when green clearly
        // exceeds red: 0.50 against 0.40 passes, 0.45 against 0.40 does not.
        return mark.g > mark.r + 0.08f;
    }

    bool dragPans()
    {
        const Vec3 before = Camera::main()->node().forward();
        drag({1260, 400}, {1060, 400}, 0.25, 0.25);
        play(1);
        // The directions have length one, so 0.01 is a turn of about 0.6 degrees. Anything smaller
        // counts as standing still.
        return glm::distance(before, Camera::main()->node().forward()) > 0.01f;
    }

    /// The mean difference between neighbouring pixels, in a strip at the left that no panel covers.
    float sharpness()
    {
        const Screenshot screen = screenshot();
        float sum = 0;
        for (int y = 150; y < 550; ++y)
            sum += std::abs(screen.at({100, y}).g - screen.at({100, y + 1}).g);
        // Dividing by the brightness of the strip keeps a dimmed scene from passing as a blurred
        // one: halving every pixel leaves the result unchanged. The value grows with the number of
        // rows, so it is only useful beside another result of this method.
        return sum / screen.average({{100, 150}, {101, 550}}).g;
    }

    Events hotspotEvents() const
    {
        Events events;
        for (const Record& record : records) {
            // Relies on the order of the enumeration: the hotspot events must stay together
            // between these two names, or events would be dropped or foreign ones let in.
            if (record.name >= hotspotPanned && record.name <= hotspotVideoCompleted)
                events.push_back(record.name);
        }
        return events;
    }

    TemporaryFolder folder;
};

TEST_F(HotspotScreenJourney, ATextStandsOverTheBlurredSceneWhichHoldsStillUntilItCloses)
{
    startAt(Tour::greatCourt);
    lookAt(hotspot(weaversText));
    // Taken before the panel opens as the measure for this scene. Under the panel, the sharpness
    // must fall below 80 percent of it.
    const float sharp = sharpness();
    open(weaversText);
    EXPECT_EQ(text("Text Panel/Title").text, "Weavers' Row");
    EXPECT_TRUE(isVisible("Text Panel/Description"));
    EXPECT_LT(sharpness(), 0.8f * sharp);
    EXPECT_FALSE(dragPans());

    close();
    EXPECT_FALSE(Camera::main()->blursBackground);
    EXPECT_TRUE(isBackInTheCourt());
    EXPECT_TRUE(dragPans());
    EXPECT_EQ(hotspotEvents(), (Events{hotspotOpened, hotspotExited}));
    EXPECT_EQ(usage(weaversText).viewCount, 2) << "one for the tap and one for the closing";
    EXPECT_GT(usage(weaversText).timeViewed(), 3);
}

TEST_F(HotspotScreenJourney, APhotoKeepsItsShapeAndOnlyALongCaptionExpandsAndScrolls)
{
    serve(Shots::clockPhoto.picture(4096), "-f lavfi -i color=0xFF8000:64x64 -frames:v 1");
    server.fail({.path = Shots::libraryPhoto.picture(4096)});
    std::string seventyFive;
    std::string essay;
    // The first caption has 75 characters but 150 bytes in UTF-8, so a limit that counted bytes
    // would treat it as twice as long. The second comes to 2100 characters and must be cut short.
    for (int i = 0; i < 75; ++i) {
        seventyFive += "é";
        essay += "The bells ring on the hour. ";
    }
    describe({{clockPhoto, essay}, {libraryPhoto, seventyFive}});
    startAt(Tour::greatCourt);

    open(clockPhoto);
    waitFor([&] { return bool(looksLike(pixel(upperMiddle), orange)); });
    // A square picture as high as the 720 screen is 720 wide and spans 280 to 1000 across the
    // width of 1280. So 290 lies just inside and 270 just outside; a stretched picture would fail
    // one of the two.
    EXPECT_TRUE(looksLike(pixel({290, 560}), orange));
    EXPECT_FALSE(looksLike(pixel({270, 560}), orange, 0.2f));
    // The first tap on the photo hides the caption and the second brings it back.
    for (const bool shows : {false, true}) {
        tap(upperMiddle);
        play(0.5);
        EXPECT_EQ(isVisible("Caption Box"), shows);
    }

    tap("More");
    play(1);
    EXPECT_EQ(text("More/Word").text, "Less");
    drag({640, 200}, {640, 400});
    EXPECT_GT(widget("Caption Box/Text").get<ScrollView>()->position(), 50);
    close();
    EXPECT_EQ(hotspotEvents(), (Events{hotspotOpened, hotspotExited}));
    EXPECT_EQ(recordsOf(hotspotExited).at(0)[PName::hotspotType], "Image");

    open(libraryPhoto);
    waitFor([&] { return bool(looksLike(pixel(upperMiddle), Theme::placeholder)); });
    EXPECT_FALSE(isVisible("More"));
    // The caption scrolled in the previous photo must not leave its position behind in this one.
    EXPECT_EQ(widget("Caption Box/Text").get<ScrollView>()->position(), 0);
    close();
}

TEST_F(HotspotScreenJourney, AVideoIsSeenAndHeardObeysItsBarsAndEndsWithTheScreen)
{
    serve(
        Shots::sailing.film(), "-f lavfi -i color=0xFF8000:64x36:rate=10 -f lavfi -i sine=3000 -t 30 -pix_fmt yuv420p");
    startAt(Tour::greatCourt);
    SoundRecorder sound(*this);
    // The film carries a pure tone of 3000 hertz, so its sound can be told from whatever else is
    // playing.
    const auto isHeard = [&] { return sound.tone(3000) > 0.03f; };

    open(sailingVideo);
    waitFor([&] { return isHeard() && looksLike(pixel({300, 360}), orange, 0.06f); });
    // The bars go away by themselves during playback. Tapping before that would hide them rather
    // than bring them up, and the pause button would be out of reach.
    waitFor([&] { return !isVisible("Video Panel/Play Pause"); });
    tap(upperMiddle);
    play(0.5);
    tap("Video Panel/Play Pause");
    play(4);
    EXPECT_FALSE(isHeard());

    // Muting during the pause and then playing shows that the silence comes from the volume
    // button. The sound is switched on again before closing, so the silence after that can only
    // come from the closed screen.
    tap("Video Panel/Volume");
    tap("Video Panel/Play Pause");
    play(1);
    EXPECT_FALSE(isHeard());
    tap("Video Panel/Volume");
    close();
    EXPECT_FALSE(isHeard());
    EXPECT_TRUE(isBackInTheCourt());
    // Playing on after the pause does not report a second start.
    EXPECT_EQ(hotspotEvents(), (Events{hotspotOpened, hotspotVideoStarted, hotspotVideoPaused, hotspotExited}));

    open(sailingVideo);
    waitFor([&] { return isHeard() && looksLike(pixel({300, 360}), orange, 0.06f); });
}

TEST_F(HotspotScreenJourney, AVideoThatEndsClosesItsScreenAndOneThatFailsBringsBackTheWayOut)
{
    serve(Shots::sailing.film(), "-f lavfi -i color=0xFF8000:64x36:rate=10 -t 6 -pix_fmt yuv420p");
    startAt(Tour::greatCourt);
    open(sailingVideo);
    waitForClosed(UIType::hotspot);
    // A film that runs to its end reports its completion and no exit, as nobody closed the screen.
    EXPECT_EQ(hotspotEvents(), (Events{hotspotOpened, hotspotVideoStarted, hotspotVideoCompleted}));
    EXPECT_TRUE(isBackInTheCourt());
    open(weaversText);
    EXPECT_EQ(text("Text Panel/Title").text, "Weavers' Row");
    close();

    // Cuts the stored films down to 16 bytes, and the server refuses them as well, so the video
    // can be played from neither place.
    for (const auto& file : std::filesystem::recursive_directory_iterator(storageRoot())) {
        if (file.path().extension() == ".mp4")
            std::filesystem::resize_file(file, 16);
    }
    server.fail({.path = ".mp4"});
    open(sailingVideo);
    waitFor([&] { return isVisible("Video Panel/Play"); });
    // The time allows for bars that hide themselves: with no playback, the close button still has
    // to be there afterwards.
    play(4);
    close();
}

TEST_F(HotspotScreenJourney, AVideoOpenedInVRGoesOnInThePhoneScreenAfterTheSwitchUntilItsEndClosesIt)
{
    serve(Shots::sailing.film(), "-f lavfi -i color=0xFF8000:64x36:rate=10 -t 60 -pix_fmt yuv420p");
    startAt(Tour::greatCourt);
    lookAt(hotspot(sailingVideo));
    post<Notify::ChangeViewMode>(ViewMode::vr);
    play(5);
    lookAt(hotspot(sailingVideo));
    // In VR the gaze alone opens the hotspot, without a tap. The screen counts as open there
    // although the phone panel stays hidden, and Escape then reveals it with the film still
    // running.
    waitFor([&] { return isOpen(UIType::hotspot); });
    play(4);
    EXPECT_FALSE(isVisible("Video Panel"));

    key(Key::escape);
    waitFor([&] { return isVisible("Video Panel") && looksLike(pixel({300, 360}), orange, 0.06f); });
    waitForClosed(UIType::hotspot);
    waitFor(UIType::main);
}

TEST_F(HotspotScreenJourney, APanoramaStaysSharpPansAndReportsThatOnce)
{
    startAt(Tour::greatCourt);
    open(towerPanorama);
    waitFor([&] { return !isCovered() && showsPanorama(Shots::towerTop); });
    EXPECT_TRUE(isVisible("Panorama Panel/Title"));

    const Vec3 start = toEuler(Camera::main()->node().worldRotation());
    // A turn of 34 degrees from the start must report nothing yet. The further turns to 36, back
    // to 0 and to 50, and the drag after them, may together report panning only once.
    turnTo(start.y, deltaDegrees(0, start.x) + 34);
    EXPECT_EQ(hotspotEvents(), Events{hotspotOpened});
    for (const float turn : {36, 0, 50})
        turnTo(start.y, deltaDegrees(0, start.x) + turn);
    EXPECT_TRUE(dragPans());

    close();
    EXPECT_TRUE(isBackInTheCourt());
    EXPECT_EQ(hotspotEvents(), (Events{hotspotOpened, hotspotPanned, hotspotExited}));
}

TEST_F(HotspotScreenJourney, TheListMarksWhatWasVisitedAndTurnsTheViewToTheChosenElement)
{
    startAt(Tour::greatCourt);
    open(weaversText);
    close();
    openList();
    EXPECT_EQ(text("Interactions/Visited").text + text("Interactions/Total").text, "1 / 6");
    // The mark is drawn with a delay, so the row is bare at first and marked 1.5 seconds later.
    EXPECT_FALSE(isMarked("Weavers' Row"));
    play(1.5);
    EXPECT_TRUE(isMarked("Weavers' Row"));
    EXPECT_FALSE(isMarked("The College Clock"));

    tap(row("Sailing on the Mere"));
    waitForClosed(UIType::interactionsViewer);
    waitFor([&] {
        // The normalized position serves as the direction to the hotspot, which holds because the
        // view is taken from the origin.
        return glm::distance(Camera::main()->node().forward(), normalized(hotspot(sailingVideo).worldPosition()))
            < 0.01f;
    });
    EXPECT_EQ(recordsOf(elementCounterListViewed).size(), 1u);
    EXPECT_EQ(recordsOf(elementCounterTaptoViewElement).at(0)[PName::elementType], "Hotspot Video");

    // The quick turn has sent the display away, and a tap on the scene brings it back.
    play(1);
    tap(Vec2(200, 250));
    openList();
    // A row that is filled again before its mark is due draws none.
    auto& cell = *row("Weavers' Row").get<InteractionButton>();
    cell.setData({.title = "Another"});
    // Waits longer than the 1.5 seconds after which a mark was seen above, so a mark still pending
    // from the old content would have shown by now.
    play(2);
    EXPECT_FALSE(isMarked("Another"));
    tap("Interactions/Close");
    waitForClosed(UIType::interactionsViewer);
    waitFor(UIType::main);
}

} // namespace
} // namespace Kesto::Testing
