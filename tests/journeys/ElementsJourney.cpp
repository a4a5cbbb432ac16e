/*
 * Plays through the interactive elements of a stop, which are hotspots, 360 moments and positional
 * media, by gaze, tap and drag. The fixture finds an element's view by its id, turns the camera to
 * it and waits for the state of its model. The outcome is then read from several sides: analytics
 * records, visited counts, sound and the pixels drawn. Records gather in one list that focus()
 * clears and takeEvents() empties, so the order of these calls decides which events a test sees.
 * Edits and failures of the server are set up before the app starts.
 */
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "elements/hotspot/HotspotIcon.h"
#include "elements/hotspot/HotspotView.h"
#include "elements/moment/TriggerView.h"
#include "elements/positional/PositionalMediaView.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "playback/KestoVideoPlayer.h"
#include "presentation/ScreenModels.h"
#include "presentation/widgets/AssetPicture.h"
#include "support/Journey.h"
#include "support/SoundRecorder.h"
#include "tour/Tour.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {

using namespace MVC;
using namespace Notify;
using namespace Tour;
using Sample::Failure;
namespace Shots = Sample::Shots;

namespace {

using Names = std::vector<std::string>;

// These ids have to match the sample tour: they find records in the payload and are part of the
// widgets' names, as in "Hotspot 2001".
constexpr int clockPhoto = 2001;
constexpr int weaversText = 2002;
constexpr int towerPanorama = 2003;
constexpr int sailingVideo = 2004;
constexpr int doves = 2005;
constexpr int libraryPhoto = 2006;
constexpr int fountainZone = 4001;
constexpr int boardVideo = 4002;
constexpr int wallPhoto = 4003;

// Sound counts as heard above this peak and as silent below it.
constexpr float silence = 0.001f;

/// The payload's record of the hotspot or the positional medium with that id.
nlohmann::json& recordOf(nlohmann::json& reply, int id)
{
    // The result refers into the reply, so a change made through it changes what the server sends.
    // The first record with the id wins.
    for (auto& location : reply["data"]["institutions"]["locations"]) {
        for (auto& panorama : location["panoramas"]) {
            // Asking for a list that a panorama lacks adds a null one, which the loop below walks
            // through as empty.
            for (const char* kind : {"hotspots", "objs"}) {
                for (auto& record : panorama[kind]) {
                    if (record["id"] == id)
                        return record;
                }
            }
        }
    }
    // Throwing makes a wrong id fail the test instead of leaving the reply unedited.
    throw std::out_of_range("No such element");
}

struct ElementsJourney : testing::Test, Journey {
    HotspotView& hotspot(int id) { return *widget(format("Hotspot {0}", id)).get<HotspotView>(); }
    TriggerView& moment() { return *widget(format("Moment {0}", doves)).get<TriggerView>(); }
    PositionalMediaView& plane(int id)
    {
        return *widget(format("Positional Media {0}", id)).get<PositionalMediaView>();
    }

    void waitForState(const auto& view, State wanted, Where where = Where::current())
    {
        waitFor([&] { return view.model->state.value() == wanted; }, where);
    }

    /// In one jump from the sky, so that the gaze crosses no other element.
    void focus(const auto& view, Where where = Where::current())
    {
        // The heading stays as it is and the view goes almost straight up, which also lets an
        // element that held the focus lose it.
        turnTo(core().globalState.headOffsetRotation.value().y, -80, where);
        play(0.6);
        // Whatever was recorded up to here is dropped, so the next takeEvents() begins with this
        // element's own hover. Events from before, such as those of the scene's start, have to be
        // taken before focus() is called.
        records.clear();
        const Vec3 direction = normalized(view.model->worldCoordinates);
        const Vec3 angles = toEuler(lookRotation(direction));
        // The camera is set at once and the head's rotation then follows with the same angles.
        // Turning there gradually could let the gaze rest on an element along the way.
        Camera::main()->node().localRotation = fromEuler(angles);
        turnTo(angles.y, deltaDegrees(0, angles.x), where);
        waitForState(view, State::hover, where);
    }

    /// The elements' analytics records since the last call.
    Names takeEvents()
    {
        Names names;
        // The whole list is emptied, including the records that the filter below passes over.
        for (const Record& record : std::exchange(records, {})) {
            const std::string_view name = nameOf(record.name);
            if (name.starts_with("Hotspot") || name.starts_with("Moments360") || name.starts_with("PositionalMedia"))
                names.emplace_back(name);
        }
        return names;
    }

    int visitedCount() const { return core().globalState.currentScene.value()->visitedInteractiveElementsCount(); }

    /// Whether taking the node away changes the picture there.
    bool isDrawnAt(Node& node, Vec2 point)
    {
        // The node is shrunk to nothing for the second sample and then gets its scale back. A node
        // hidden behind another one changes no pixel and so counts as not drawn.
        const Color with = pixel(point);
        const Vec3 scale = std::exchange(node.localScale, Vec3(0));
        const Color without = pixel(point);
        node.localScale = scale;
        return !looksLike(with, without);
    }

    /// Where the panorama of that shot shows a place on the campus.
    static Vec2 seenFrom(const Sample::Shot& shot, Sample::Campus::Point place)
    {
        // The place is measured from the shot's eye along its right, up and ahead axes. That gives
        // a position in the app's world, where the visitor stands at the origin of the panorama.
        const auto [right, up, ahead] = shot.axes();
        const auto way = place - shot.eye;
        return Camera::main()->worldToScreen({glm::dot(way, right), glm::dot(way, up), glm::dot(way, ahead)});
    }

    void closeDetails(Where where = Where::current())
    {
        // The button may exist before it takes taps, so a tap without this wait could be lost.
        waitFor([&] { return canTap("Close"); }, where);
        tap("Close");
        waitForClosed(UIType::hotspot, where);
    }

    void waitForSilence(const SoundRecorder& sound, Where where = Where::current())
    {
        // Playing for as long as the span that peak() is asked about keeps sounds from before the
        // call out of the first measurement.
        play(1.5);
        waitFor([&] { return sound.peak(1.5) < silence; }, where);
    }

    void openCallsToAction() { post<RequestUI>(UIType::actNow, std::make_shared<ActNowModel>(stop())); }

    Vec2 middle() const { return display.screenSize() / 2.0f; }
};

TEST_F(ElementsJourney, HotspotsLieOnWhatTheyDescribeAndPreviewItUnderTheGaze)
{
    startAt(greatCourt);
    // The court has five hotspots and one moment, and the moment is reported last.
    Names shown(5, "HotspotInScene");
    shown.emplace_back("Moments360InScene");
    EXPECT_EQ(takeEvents(), shown);

    // The sample data lists the moment among the hotspots, but it has a different view and no
    // preview card.
    for (const Sample::Hotspot& described : Sample::locations()[0].stops[0].hotspots) {
        if (described.id == doves)
            continue;
        SCOPED_TRACE(described.words.title);
        HotspotView& view = hotspot(described.id);
        Node& card = *view.node().find("Preview");
        EXPECT_FALSE(card.isActive());

        focus(view);
        play(1.5);
        // The icon must be within 2 pixels of where the photographed place itself appears, which
        // ties the coordinates in the payload to the picture behind them.
        EXPECT_LT(glm::distance(seenFrom(Shots::court, described.place), locate(*view.node().find("Disc"))), 2);
        EXPECT_EQ(takeEvents(), Names{"HotspotHoverState"});
        EXPECT_EQ(card.find("Title")->get<Text>()->text, described.words.title);
        EXPECT_TRUE(isDrawnAt(card, middle() + Vec2(160, -40)));
        const auto* picture = card.getInChildren<AssetPicture>();
        // A card has a picture exactly when the sample describes a shot for it, so a card of words
        // alone must not have one.
        ASSERT_EQ(picture != nullptr, described.shot != nullptr);
        if (picture) {
            waitFor([&] { return picture->hasPicture(); });
            // Once the picture has arrived, this point of the card must no longer show the plain
            // ink colour.
            EXPECT_FALSE(looksLike(pixel(middle() + Vec2(140, 140)), Theme::ink, 0.2f));
        }
    }
    EXPECT_EQ(visitedCount(), 0);

    // A preview gives way to a neighbour that lies beneath it.
    focus(hotspot(towerPanorama));
    // Uses lookAt and not focus, whose detour by the sky would end the first preview before the
    // neighbour comes into play.
    lookAt(hotspot(clockPhoto).node());
    waitForState(hotspot(clockPhoto), State::hover);
    EXPECT_EQ(hotspot(towerPanorama).model->state.value(), State::atRest);
}

TEST_F(ElementsJourney, EveryKindOfHotspotOpensByATapAndComesBackVisited)
{
    startAt(greatCourt);
    int visited = 0;
    // The second value is the type expected in the analytics, which is empty for a hotspot with
    // nothing but text.
    for (const auto& [id, type] :
        {std::pair{weaversText, ""}, {clockPhoto, "Image"}, {towerPanorama, "Pano"}, {sailingVideo, "Video"}}) {
        SCOPED_TRACE(id);
        HotspotView& view = hotspot(id);
        focus(view);
        play(1);
        if (id == weaversText) {
            tap(*screenPosition(*view.node().find("Preview")->find("Title")));
            play(1);
            EXPECT_FALSE(isOpen(UIType::hotspot)) << "a card of words alone takes no tap";
        }
        // The photo by its preview, the others by their icons.
        tap(id == clockPhoto ? middle() + Vec2(0, 120) : middle());
        waitFor(UIType::hotspot);
        const auto opened = recordsOf(Analytics::EventName::hotspotOpened);
        // A single record is left because focus() cleared those of the previous round.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0][Analytics::PName::hotspotType], type);
        EXPECT_EQ(view.model->usageRecord->viewCount.value(), 1);
        EXPECT_EQ(visitedCount(), ++visited);
        // An open screen hides the other elements too, not just the hotspot that opened it.
        waitFor([&] { return !view.isVisible() && !hotspot(libraryPhoto).isVisible() && !moment().isVisible(); });

        Names expected{"HotspotHoverState", "HotspotOpened"};
        if (id == towerPanorama) {
            // The new panorama can be compared only after the cover over the scene change has
            // gone.
            waitFor([&] { return !isCovered(); });
            EXPECT_TRUE(showsPanorama(Shots::towerTop));
        }
        if (id == sailingVideo) {
            // A film that plays to its end closes its screen, and the hotspot under the gaze previews again.
            waitForClosed(UIType::hotspot);
            play(1);
            expected.insert(expected.end(), {"HotspotVideoStarted", "HotspotVideoCompleted", "HotspotHoverState"});
        }
        EXPECT_EQ(takeEvents(), expected);

        // The film's screen has already closed itself, so there is no button left to tap.
        if (id != sailingVideo)
            closeDetails();
        play(2);
        EXPECT_TRUE(hotspot(libraryPhoto).isVisible() && moment().isVisible());
        // The point lies 6 units above the centre of the badge, and the colour there proves that
        // the mark is drawn and not merely active.
        const Vec2 badge = screenPosition(*view.node().find("Visited"), {0, 6, 0}).value();
        EXPECT_TRUE(looksLike(pixel(badge), Theme::on, 0.1f));
    }
    EXPECT_FALSE(hotspot(libraryPhoto).node().find("Visited")->isActive());

    // The marks are the user's records, and outlast the app.
    startAt(greatCourt);
    play(2);
    EXPECT_EQ(visitedCount(), visited);
    for (const int id : {weaversText, clockPhoto, towerPanorama, sailingVideo})
        EXPECT_TRUE(hotspot(id).node().find("Visited")->isActive()) << id;
    // The library photo was never opened, so it shows that the marks belong to single hotspots and
    // not to the stop.
    EXPECT_FALSE(hotspot(libraryPhoto).node().find("Visited")->isActive());
}

TEST_F(ElementsJourney, ADragFromAHotspotPansAndATapOpensTheOneUnderTheFinger)
{
    startAt(greatCourt);
    play(1);
    const Vec2 start = locate("Hotspot 2001/Disc");
    // The drag begins on the icon itself. Pulling 300 pixels to the left turns the view to the
    // right, so the forward direction gains a positive x.
    drag(start, start - Vec2(300, 0), 0.25, 0.05);
    play(1);
    EXPECT_GT(Camera::main()->node().forward().x, 0.15f);
    EXPECT_FALSE(isOpen(UIType::hotspot));
    EXPECT_EQ(visitedCount(), 0);

    // There is no focus() before this tap: the finger alone picks the hotspot, without a preview
    // first.
    tap("Hotspot 2001/Disc");
    waitFor(UIType::hotspot);
    EXPECT_TRUE(hotspot(clockPhoto).model->isVisited());
    EXPECT_EQ(visitedCount(), 1);
}

TEST_F(ElementsJourney, AnIconShowsHowNearTheMiddleOfTheViewItIsOnlyWhileAtRest)
{
    startAt(greatCourt);
    HotspotView& view = hotspot(weaversText);
    const Node& icon = view.node().getInChildren<HotspotIcon>()->node();
    const Text& glyph = *icon.find("Glyph")->get<Text>();
    // Turns relative to the present heading, so successive calls add up.
    const auto turnBy = [&](float degrees) {
        const Vec3 head = core().globalState.headOffsetRotation.value();
        turnTo(head.y + degrees, head.x);
        play(1.5);
    };

    focus(view);
    play(1.5);
    const float focused = icon.localScale.x;
    // 8 degrees aside still keeps the preview. The next 20 make it 28, which ends it, and the icon
    // becomes smaller and fainter.
    turnBy(8);
    ASSERT_EQ(view.model->state.value(), State::hover);
    EXPECT_FLOAT_EQ(icon.localScale.x, focused) << "a preview moves only its layers";
    EXPECT_FLOAT_EQ(glyph.color.a, 1);

    turnBy(20);
    ASSERT_EQ(view.model->state.value(), State::atRest);
    const float aside = icon.localScale.x;
    EXPECT_LT(aside, focused);
    EXPECT_LT(glyph.color.a, 1);

    press({700, 300});
    // The first 40 pixels turn the press into a pan. The next 160 move the view a good deal
    // further, yet the scale must stay as it was when the pan began.
    moveFinger({660, 300});
    waitForState(view, State::pan);
    const float panned = icon.localScale.x;
    moveFinger({500, 300});
    play(0.5);
    EXPECT_FLOAT_EQ(icon.localScale.x, panned);
    release();
    waitForState(view, State::atRest);
    play(1);
    // The view has moved on since the scale was frozen, so following it again has to give another
    // value.
    EXPECT_NE(icon.localScale.x, panned) << "at rest again, it follows the view";
}

TEST_F(ElementsJourney, AHotspotThatLostTheFocusWhileHiddenDoesNotPreviewAfterTheNextDrag)
{
    startAt(greatCourt);
    focus(hotspot(weaversText));
    tap(middle());
    waitFor(UIType::hotspot);
    waitFor([&] { return !hotspot(weaversText).isVisible(); });
    // The gaze leaves while the hotspot is hidden behind its own screen, so there is no visible
    // preview to end at that moment.
    turnTo(90, 50);
    play(1);
    closeDetails();

    // A drag puts the elements into the pan state and out of it again. What follows must come from
    // where the gaze is now, not from the hover before the tap.
    drag({600, 300}, {700, 300}, 0.5, 0.5);
    play(1);
    EXPECT_EQ(hotspot(weaversText).model->state.value(), State::atRest);
}

TEST_F(ElementsJourney, AMomentPreviewsInItsSphereThenSurroundsTheVisitorWhoComesBackFacingIt)
{
    const SoundRecorder sound(*this);
    startAt(greatCourt);
    const Material& globe = moment().triggerSphereRenderer->material;
    waitFor([&] { return globe.mainTexture != nullptr; });
    // The cover tells the sphere's phases apart: another texture means that the preview film is
    // playing, and the cover's return means that it has ended.
    const auto cover = globe.mainTexture;
    // The sound of the stop has to die down first, or the wait below could take it for that of the
    // preview.
    waitForSilence(sound);
    const float restingScale = moment().node().localScale.x;

    focus(moment());
    waitFor([&] { return globe.mainTexture != cover && sound.peak() > silence; });
    EXPECT_GT(moment().node().localScale.x, 1.5f * restingScale);
    EXPECT_TRUE(isDrawnAt(moment().node(), middle() - Vec2(0, 60)));
    waitFor([&] { return globe.mainTexture == cover; });
    // The preview ends by itself while the gaze stays, so the moment remains in hover and can
    // still be opened.
    EXPECT_EQ(moment().model->state.value(), State::hover);

    tap(middle());
    // The second tap comes before the film has started and must not open the moment twice: the
    // view count stays 1 and the list of events has one opening.
    tap(middle());
    waitFor([&] { return !recordsOf(Analytics::EventName::moments360Started).empty() && sound.peak() > silence; });
    EXPECT_EQ(moment().model->usageRecord->viewCount.value(), 1);
    EXPECT_FALSE(moment().isVisible());
    EXPECT_EQ(hotspot(clockPhoto).model->state.value(), State::hide);
    waitFor([&] { return !isCovered(); });
    EXPECT_FALSE(showsPanorama(Shots::court));
    // The visitor is turned right round during the film. Finding the moment in the middle
    // afterwards shows that coming back sets the direction anew.
    core().globalState.headOffsetRotation = Vec3(0, 180, 0);

    waitFor([&] { return !recordsOf(Analytics::EventName::moments360Exited).empty(); });
    EXPECT_EQ(takeEvents(),
        (Names{"Moments360HoverState", "Moments360Opened", "Moments360Started", "Moments360Completed",
            "Moments360Exited"}));
    waitForClosed(UIType::videoPlayer);
    play(1.5);
    EXPECT_LT(glm::distance(screenPosition(moment().node()).value(), middle()), 5);
    EXPECT_TRUE(showsPanorama(Shots::court));
    EXPECT_TRUE(hotspot(clockPhoto).isVisible());
    EXPECT_EQ(visitedCount(), 1);
}

TEST_F(ElementsJourney, AMomentLeftByItsBackButtonFadesBackToTheCourtFacingIt)
{
    startAt(greatCourt);
    focus(moment());
    tap(middle());
    // Waiting for the start as well as the button makes sure that the started event comes before
    // the exit in the list below.
    waitFor([&] { return canTap("Video Bars/Back") && !recordsOf(Analytics::EventName::moments360Started).empty(); });
    tap("Video Bars/Back");
    waitForClosed(UIType::videoPlayer);
    waitFor([&] { return !isCovered(); });
    // This time also lets the gaze settle on the moment, which gives the second hover event at the
    // end of the list.
    play(1.5);
    EXPECT_TRUE(showsPanorama(Shots::court));
    EXPECT_LT(glm::distance(screenPosition(moment().node()).value(), middle()), 5);
    EXPECT_TRUE(moment().isVisible());
    EXPECT_TRUE(hotspot(clockPhoto).isVisible());
    // No Completed; and the gaze that faces it finds it again.
    EXPECT_EQ(takeEvents(),
        (Names{"Moments360HoverState", "Moments360Opened", "Moments360Started", "Moments360Exited",
            "Moments360HoverState"}));
    EXPECT_EQ(visitedCount(), 1);
}

TEST_F(ElementsJourney, AVideoPlaneFillsItsCornersAndPlaysPausesAndReplays)
{
    const SoundRecorder sound(*this);
    startAt(readingRoom);
    EXPECT_EQ(takeEvents(), (Names{"HotspotInScene", "PositionalMediaInScene", "PositionalMediaInScene"}));
    PositionalMediaView& board = plane(boardVideo);
    for (const auto& corner : Sample::locations()[0].stops[2].exhibits[0].points) {
        const Vec2 seen = seenFrom(Shots::readingRoom, corner);
        // A step of 6 pixels from the corner towards the middle of the board. The plane must be
        // drawn that far inside the corner and not that far outside, so it can be neither too
        // small nor too large.
        const Vec2 inwards = 6.0f * normalized(seenFrom(Shots::readingRoom, Sample::Campus::board) - seen);
        EXPECT_TRUE(isDrawnAt(*board.mediaPlane, seen + inwards));
        EXPECT_FALSE(isDrawnAt(*board.mediaPlane, seen - inwards));
    }

    // A screen that opens meanwhile must not make the first start look like a resumption.
    openCallsToAction();
    post<DismissUI>(UIType::actNow);
    waitForClosed(UIType::actNow);
    waitForSilence(sound);
    // The texture before playing. A different one means that the film is on the plane, and its
    // return means that the film has ended.
    const auto cover = board.mediaRenderer->material.mainTexture;
    tap("Positional Media 4002/Button");
    waitFor([&] { return board.mediaRenderer->material.mainTexture != cover && sound.peak() > silence; });
    tap("Positional Media 4002/Button");
    waitFor([&] { return !board.model->isPlaying(); });
    // Silence confirms that the film itself has stopped and not just the model's flag.
    waitForSilence(sound);
    EXPECT_GT(widget("Positional Media 4002/Progress").get<Image>()->fillAmount, 0);

    // The third tap resumes the film, which then runs to its end. Resuming adds no second started
    // event to the list below.
    tap("Positional Media 4002/Button");
    waitFor([&] { return board.mediaRenderer->material.mainTexture == cover; });
    EXPECT_EQ(takeEvents(), (Names{"PositionalMediaStarted", "PositionalMediaPaused", "PositionalMediaCompleted"}));
    play(1);
    EXPECT_EQ(widget("Positional Media 4002/Replay").get<Text>()->color.a, 1);
    EXPECT_EQ(visitedCount(), 1);

    Node& photo = *plane(wallPhoto).mediaPlane;
    lookAt(photo);
    EXPECT_TRUE(isDrawnAt(photo, middle()));
    tap(middle());
    EXPECT_EQ(visitedCount(), 1) << "there is nothing to do with a photo";
}

TEST_F(ElementsJourney, TheListTurnsTheViewToAVideoPlane)
{
    startAt(readingRoom);
    // The counter comes once something has been visited.
    tap("Positional Media 4002/Button");
    // The first tap starts the film, which counts as a visit, and this one pauses it before the
    // view turns away.
    tap("Positional Media 4002/Button");
    // With the board out of the middle, the row in the list has something to do.
    turnTo(150, 10);
    play(1);
    tap(Vec2(200, 250));
    waitFor([&] { return canTap("Counter Shelf/Counter"); });
    tap("Counter Shelf/Counter");
    waitFor(UIType::interactionsViewer);
    Node* row = nullptr;
    // The rows are told apart by their labels. If no live text matches, the pointer stays null and
    // the assertion stops the test before it is used.
    root().forEachLive<Text>([&](Text& text) {
        if (text.text == "Video 1")
            row = &text.node();
    });
    ASSERT_TRUE(row);
    tap(*row);
    waitForClosed(UIType::interactionsViewer);
    play(1.5);
    const PositionalMediaView& board = plane(boardVideo);
    // The board's centre must be within 2 pixels of the middle of the screen. The conversion to
    // Vec2 leaves out the depth.
    EXPECT_LT(glm::distance(Vec2(Camera::main()->worldToScreen(board.model->worldCoordinates)), middle()), 2);
    EXPECT_TRUE(isDrawnAt(*board.mediaPlane, middle() + Vec2(90, 0)));
}

TEST_F(ElementsJourney, AnActionZonePlaysByItselfPausesAtATapAndNotAtADrag)
{
    startAt(fountain);
    PositionalMediaView& zone = plane(fountainZone);
    waitFor([&] { return !recordsOf(Analytics::EventName::positionalMediaStarted).empty(); });
    // A film that starts by itself is no visit. The count rises after the tap below, which is the
    // visitor's own doing.
    EXPECT_EQ(visitedCount(), 0);
    EXPECT_FALSE(isVisible("Positional Media 4001/Button"));

    const Vec2 onZone = Camera::main()->worldToScreen(zone.model->worldCoordinates);
    tap(onZone);
    waitFor([&] { return !zone.model->isPlaying(); });
    // The automatic start is recorded in addition to the ordinary one, and before it.
    EXPECT_EQ(takeEvents(),
        (Names{"PositionalMediaInScene", "PositionalMediaAutoStarted", "PositionalMediaStarted",
            "PositionalMediaPaused"}));
    EXPECT_EQ(visitedCount(), 1);

    // The zone is paused here, so a drag mistaken for a tap would set it playing again.
    drag(onZone, onZone + Vec2(80, 0), 0.1);
    play(0.5);
    EXPECT_FALSE(zone.model->isPlaying());
}

TEST_F(ElementsJourney, HotspotsWaitForTheIntroVideo)
{
    start({lakeside, jetty});
    // The stop is already current while the intro video still lies over it, which is the moment
    // when its hotspots must be hidden.
    waitFor([&] { return stopId() == jetty && isOpen(UIType::videoPlayer); });
    EXPECT_EQ(hotspot(2008).model->state.value(), State::hide);
    waitForClosed(UIType::videoPlayer);
    lookAt(hotspot(2008).node());
    play(1);
    EXPECT_TRUE(canTap("Hotspot 2008/Disc"));
}

TEST_F(ElementsJourney, ElementsWorkWithoutTheirPictures)
{
    // The failures are set before the start, so these pictures cannot have been loaded earlier.
    for (const auto* shot : {&Shots::clockPhoto, &Shots::doves, &Shots::ascent, &Shots::lakePhoto})
        server.fail({Failure::status, shot->pictureFolder(), "GET"});
    startAt(greatCourt);
    focus(hotspot(clockPhoto));
    play(1.5);
    // The card opens all the same and shows the placeholder's colour where the photo would be.
    EXPECT_TRUE(looksLike(pixel(middle() + Vec2(150, 40)), Theme::placeholder, 0.05f));
    focus(moment());
    waitFor([&] { return moment().triggerSphereRenderer->material.mainTexture != nullptr; });

    goToStop(readingRoom);
    const Vec2 onBoard = Camera::main()->worldToScreen(plane(boardVideo).model->worldCoordinates);
    EXPECT_TRUE(looksLike(pixel(onBoard + Vec2(70, 0)), Theme::placeholder));
    play(1);
    tap("Positional Media 4002/Button");
    // The plane showed the placeholder before the tap, so it is playing that gives it a texture.
    waitFor([&] { return plane(boardVideo).mediaRenderer->material.mainTexture != nullptr; });
}

TEST_F(ElementsJourney, APlanesPictureHoldsTheSceneChangeUntilItArrives)
{
    // An address of its own, since the start-up waits for the same picture as a location's cover.
    server.editInstitution([](nlohmann::json& reply) {
        auto& photo = recordOf(reply, wallPhoto)["media_item"];
        // Replacing in the record's text catches the address under whichever keys and however deep
        // it occurs. The new folder must not contain the old one, or the loop would not end.
        std::string text = photo.dump();
        const std::string own = Shots::lakePhoto.pictureFolder();
        for (auto at = text.find(own); at != text.npos; at = text.find(own))
            text.replace(at, own.size(), Shots::domePhoto.pictureFolder());
        photo = nlohmann::json::parse(text);
    });
    server.fail({Failure::stall, Shots::domePhoto.pictureFolder(), "GET"});
    startAt(greatCourt);
    // The message is posted directly because the arrival is meant to be held up here.
    post<NavigateToScene>(NavigateToScene::Mode::byId, readingRoom);
    // Once the picture has been asked for, the stalled reply is what the change of scene is
    // waiting for. Without this wait, the next check might pass before the change had begun.
    ASSERT_TRUE(waitUntil([&] { return !server.requests(Shots::domePhoto.pictureFolder()).empty(); }));
    play(2);
    EXPECT_EQ(stopId(), greatCourt);
    // Healing the server lets the stalled picture through, and the change must then finish without
    // being asked for again.
    server.heal();
    waitFor([&] { return stopId() == readingRoom; });
    EXPECT_TRUE(plane(wallPhoto).mediaRenderer->material.mainTexture);
}

TEST_F(ElementsJourney, ElementsThatCannotBePlacedAreLeftOut)
{
    server.editInstitution([](nlohmann::json& reply) {
        // The moment loses its coordinates and the board its fourth corner, and both are left out.
        // The photo at the origin has no direction either, but it is kept and placed straight
        // ahead at a distance of 20.
        recordOf(reply, doves)["coordinates"].clear();
        recordOf(reply, boardVideo)["position"].erase(3);
        recordOf(reply, wallPhoto).update({{"x", 0}, {"y", 0}, {"z", 0}});
    });
    startAt(readingRoom);
    EXPECT_FALSE(root().find("Moment 2005"));
    EXPECT_FALSE(root().find("Positional Media 4002"));
    EXPECT_TRUE(log.contains("Left out 360 moment 2005"));
    EXPECT_TRUE(log.contains("Left out positional medium 4002"));
    EXPECT_EQ(plane(wallPhoto).model->worldCoordinates, Vec3(0, 0, 20));
}

TEST_F(ElementsJourney, ElementsUnloadedUnderAScreenComeBackUnblocked)
{
    startAt(readingRoom);
    openCallsToAction();
    waitFor(UIType::actNow);
    // The stop changes while the screen is open, so the elements that it blocked are unloaded
    // before the screen closes and could release them.
    goToStop(greatCourt);
    post<DismissUI>(UIType::actNow);
    waitForClosed(UIType::actNow);

    goToStop(readingRoom);
    play(1);
    EXPECT_TRUE(canTap("Positional Media 4002/Button"));
    // A block left over from the old screen would keep the plane out of this state and its button
    // out of reach.
    waitForState(plane(boardVideo), State::hover);
    focus(hotspot(2007));
    EXPECT_TRUE(canTap("Hotspot 2007/Disc"));
}

} // namespace

} // namespace Kesto::Testing
