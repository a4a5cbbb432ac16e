/*
 * Walks through the tour in VR by turning the camera, holding a gaze on buttons and hotspots, and
 * clicking as a controller would, and checks the panels, video bar and both eyes' pictures. The
 * fixture finds nodes by panel type and name, turns the head towards them in small steps and waits
 * for the interface that should follow. View modes are switched by message or by button, and a
 * switch counts as done only when the camera has changed and the cover has lifted. Looking down
 * from straight ahead is the gesture that calls up a bar, so many tests level the head first.
 * Later fixtures add headset platforms and a registration page to the same helpers.
 */
#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "content/CollectionDataSource.h"
#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "elements/hotspot/HotspotView.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "playback/KestoVideoPlayer.h"
#include "support/Journey.h"
#include "vr/hotspot/Hotspot3DUIView.h"
#include "vr/navigation/Main3DUINavigationView.h"
#include "vr/scenelist/SceneNav3DView.h"
#include "vr/scenelist/SphereItem3D.h"
#include "vr/video/Video3DUIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <numbers>

namespace Kesto::Testing {
namespace {

using namespace MVC;
using namespace Tour;
using Analytics::EventName;

constexpr int photoHotspot = 2001;
constexpr int textHotspot = 2002;
constexpr int panoramaHotspot = 2003;
constexpr int videoHotspot = 2004;
// The ids of hotspots in the sample institution, by which hotspot() finds their views.
constexpr int libraryPhoto = 2006;

struct VrJourney : testing::Test, Journey {
    // Takes the server's options so that a derived fixture can change them before the journey is
    // set up.
    explicit VrJourney(Sample::ServerOptions options = {})
        : Journey(std::move(options))
    {
    }

    // The view and a node of that name must both exist, as neither pointer is checked; whether the
    // node is active or visible does not matter here.
    template<typename PanelView>
    Node& part(std::string_view name)
    {
        return *root().getInChildren<PanelView>()->node().find(name);
    }

    template<typename PanelView>
    bool shows(std::string_view name)
    {
        const Node& node = part<PanelView>(name);
        // A node counts as showing only near full opacity, so one in the middle of a fade does
        // not.
        return node.isActiveInHierarchy() && GroupState::of(node).alpha > 0.9f;
    }

    Node& hotspot(int id)
    {
        Node* found = nullptr;
        // The view's own model decides, and an earlier match is kept when later views do not
        // match.
        root().forEachLive<HotspotView>(
            [&](HotspotView& view) { found = view.model->id == id ? &view.node() : found; });
        if (!found)
            throw std::runtime_error("The hotspot does not show");
        return *found;
    }

    KestoVideoPlayer* playingVideo()
    {
        KestoVideoPlayer* found = nullptr;
        // Only players that are playing count, so a paused film is not found again by this; tests
        // that pause one keep a handle to it.
        root().forEachLive<KestoVideoPlayer>(
            [&](KestoVideoPlayer& player) { found = player.isPlaying() ? &player : found; });
        return found;
    }

    /// As a neck does it: a look down counts only when the pitch passes through the angles between.
    void turnHead(float yaw, float pitch)
    {
        const Vec3 from = toEuler(Camera::main()->node().worldRotation());
        // Ten steps of a tenth each. The bound lies between 1 and 1.1 because added floats may end
        // just above 1: the tenth step must run and an eleventh must not. A turn from 0 to 150
        // degrees moves 15 degrees a step.
        for (float share = 0.1f; share < 1.05f; share += 0.1f) {
            const float nextYaw = from.y + share * deltaDegrees(from.y, yaw);
            turnTo(nextYaw, deltaDegrees(0, from.x) + share * deltaDegrees(from.x, pitch));
        }
    }

    void gazeAt(const Node& node)
    {
        // The position is used as a direction, which holds as long as the camera stands at the
        // origin. Pitch is positive downwards: the tests look down with 28 and up with -22.
        const Vec3 angles = toEuler(lookRotation(node.worldPosition()));
        turnHead(angles.y, angles.x);
    }

    /// From the side: the preview of the hotspot below would catch a gaze that passed over it.
    void openPhotoHotspot()
    {
        turnHead(-25, -22);
        gazeAt(hotspot(photoHotspot));
        waitFor(UIType::hotspot);
    }

    /// The lakeside's jetty, its intro begun and paused: the test's film is shorter than the bar's reveal and the
    /// switches of view mode.
    Handle<KestoVideoPlayer> startPausedIntro()
    {
        start({lakeside, jetty});
        // Pausing waits for the state to be playing, so that the film has truly begun.
        waitFor([&] { return playingVideo() && playingVideo()->state == Notify::VideoState::playing; });
        // Taken before the pause, since a paused film is no longer what playingVideo() looks for.
        Handle<KestoVideoPlayer> intro = playingVideo();
        post<Notify::Pause>(intro, 0.0f);
        return intro;
    }

    void lookDownAfterAhead()
    {
        // The heading is kept, so the bar is called up wherever the visitor happens to be facing.
        const float yaw = toEuler(Camera::main()->node().worldRotation()).y;
        // Level first: if the head were already down, the next turn would not pass through the
        // angles that make a look down count.
        turnHead(yaw, 0);
        play(1);
        turnHead(yaw, 28);
        play(0.8);
    }

    void click(const Node& node)
    {
        gazeAt(node);
        play(0.3);
        // The point is the same whatever the node, so the gaze alone decides what is clicked.
        tap(Vec2(320, 360));
    }

    void pressOptions()
    {
        press(Vec2(320, 360));
        // Holding for 1.2 s is what sets this apart from the short tap in click().
        play(1.2);
        release();
        play(0.5);
    }

    /// Each eye's half of the screen, left first.
    static std::array<Screenshot, 2> eyesOf(const Screenshot& picture)
    {
        std::array<Screenshot, 2> eyes;
        for (int eye = 0; eye < 2; ++eye) {
            Screenshot& half = eyes[std::size_t(eye)];
            half.width = picture.width / 2;
            half.height = picture.height;
            for (int row = 0; row < picture.height; ++row) {
                // Four bytes to a pixel. In a picture 640 wide, the right eye's part of row 2
                // begins at pixel 2 * 640 + 320 = 1600, which is byte 6400. With an odd width the
                // last column belongs to neither half.
                const auto begin = picture.rgba.begin() + std::ptrdiff_t(row * picture.width + eye * half.width) * 4;
                half.rgba.insert(half.rgba.end(), begin, begin + std::ptrdiff_t(half.width) * 4);
            }
        }
        return eyes;
    }

    /// What is near shifts a little between the eyes, so the two halves of the picture differ, but only a little. A
    /// folder named by KESTO_SCREENSHOTS keeps the picture, to be looked at beside the design.
    void expectBothEyesShow(const std::string& name, Where where = Where::current())
    {
        const Screenshot picture = screenshot();
        // Without the variable getenv gives null and nothing is written.
        if (const char* folder = std::getenv("KESTO_SCREENSHOTS"))
            picture.savePng(std::filesystem::path(folder) / (name + ".png"));
        const auto [left, right] = eyesOf(picture);
        // Only the average colours are compared, so the small shift between the eyes passes, while
        // a panel missing from one eye moves that half's average.
        EXPECT_TRUE(looksLike(left.average(), right.average(), 0.01f)) << name << " at line " << where.line();
    }

    void switchTo(ViewMode mode)
    {
        post<Notify::ChangeViewMode>(mode);
        // Both conditions are needed: the camera changes under the cover, and a test that went on
        // at once would look at a covered screen.
        waitFor([&] { return Camera::main()->isStereo == (mode == ViewMode::vr) && !isCovered(); });
        waitForRest();
    }
};

TEST_F(VrJourney, AVisitorWalksTheTourByGazeAlone)
{
    server.editInstitution([](nlohmann::json& reply) {
        std::string text = reply.dump();
        const std::string ending = "lectures start by it.";
        // The text is lengthened in the reply's raw form, which saves finding its place among the
        // nested lists. It has to overflow its panel, or the gaze on the scroll button below would
        // move nothing.
        text.insert(text.find(ending) + ending.size(),
            " Its weights hang in a shaft that runs the whole height of the tower, and the winder climbs every step.");
        reply = nlohmann::json::parse(text);
    });
    startAt(greatCourt);
    waitFor(UIType::main);
    play(1);
    // Goes in by the phone's own button, where the other tests mostly post the change through
    // switchTo().
    tap("VR");
    waitFor([&] { return Camera::main()->isStereo && !isCovered(); });

    openPhotoHotspot();
    gazeAt(part<Hotspot3DUIView>("Text Panel"));
    play(2);
    ASSERT_TRUE(isOpen(UIType::hotspot)) << "looking at the text keeps the panel open";
    gazeAt(part<Hotspot3DUIView>("Scroll Down"));
    play(1);
    EXPECT_GT(part<Hotspot3DUIView>("Text").get<ScrollView>()->position(), 10);
    // Far enough round to take the gaze off the panel altogether, which closes it.
    turnHead(150, 0);
    waitForClosed(UIType::hotspot);

    lookDownAfterAhead();
    ASSERT_TRUE(shows<Main3DUINavigationView>("Next Stop"));
    gazeAt(part<Main3DUINavigationView>("Scene List"));
    waitFor(UIType::sceneNavigation);
    play(1);
    gazeAt(part<SceneNav3DView>("Step On"));
    // A reference to the live value: the wait below reads it anew as the gaze steps the list on.
    const Observable<int>& focus = stop().location.stopDataSource().currentIndex;
    waitFor([&] { return focus == 4; });
    play(1);
    // Each sphere's node bears the title of its stop, and the button to enter is looked for
    // beneath it.
    gazeAt(*part<SceneNav3DView>(stop().location.orderedStops[4]->textContent.title).find("Enter"));
    waitFor([&] { return stopId() == balloonDay; });
    EXPECT_EQ(recordsOf(EventName::sceneListSceneSelected).size(), 1u);

    // Kept to show that leaving VR does not swing the view round: the phone goes on facing the
    // same way.
    const Vec3 facing = Camera::main()->node().forward();
    key(Key::escape);
    waitFor([&] { return !Camera::main()->isStereo && !isCovered(); });
    waitFor(UIType::main);
    EXPECT_FALSE(root().getInChildren<Main3DUINavigationView>()->isVisible());
    EXPECT_LT(glm::distance(Camera::main()->node().forward(), facing), 0.01f);
}

TEST_F(VrJourney, ThePanelOffersOnlyWhereAStopCanLead)
{
    const auto button = [this](std::string_view name) { return part<Main3DUINavigationView>(name).get<PanelButton>(); };
    const int plenty = device.facts.memoryMegabytes;
    for (const int memory : {plenty, 768}) {
        // Set before the start, so that each round begins on a device of that size.
        device.facts.memoryMegabytes = memory;
        startAt(greatCourt);
        switchTo(ViewMode::vr);
        lookDownAfterAhead();
        ASSERT_TRUE(shows<Main3DUINavigationView>("Next Stop"));
        EXPECT_NEAR(button("Previous Stop")->group->alpha, 0.35f, 0.01f) << "the first stop has none before it";
        // Being dim is not enough: a button that let the gaze catch on it could still be chosen.
        EXPECT_FALSE(button("Previous Stop")->group->blocksRaycasts);
        EXPECT_EQ(button("Scene List")->node().isActiveInHierarchy(), memory == plenty) << "a small device has none";
        if (memory != plenty)
            continue;

        gazeAt(part<Main3DUINavigationView>("Scene List"));
        waitFor(UIType::sceneNavigation);
        EXPECT_FALSE(part<SceneNav3DView>("The Great Court").find("Enter")->isActiveInHierarchy())
            << "the stop is not among those to go to";
        EXPECT_TRUE(part<SceneNav3DView>("The Fountain").find("Enter")->isActiveInHierarchy());
    }
}

TEST_F(VrJourney, ALookDownWhileThePanelBuildsItselfUpBuildsItUpOnceMore)
{
    startAt(greatCourt);
    waitFor(UIType::main);
    const auto& navigation = *root().getInChildren<Main3DUINavigationView>();
    const auto& panel = *navigation.node().getInChildren<CalledUpPanel>();
    const Node& disc = part<Main3DUINavigationView>("Next Stop").get<PanelButton>()->background->node();
    // Posted directly because switchTo() would wait for rest, and by then the panel would have
    // finished building itself up.
    post<Notify::ChangeViewMode>(ViewMode::vr);
    waitFor([&] { return navigation.isVisible(); });
    play(0.7);
    turnHead(0, 28);
    // Guards the timing: if the panel were already built, the rest would pass without testing a
    // second build-up.
    ASSERT_FALSE(panel.isInitted) << "the look came while the buttons were popping in";
    const Image& bar = *panel.background;
    EXPECT_LT(bar.color.a, CalledUpPanel::barAlpha / 2) << "the bar starts again from nothing";

    // By now the first pop of the button has died away, and a second one would be at its height.
    play(0.6);
    float largest = 0;
    // The pop goes beyond full size for a few frames only, so the largest scale is gathered frame
    // by frame; a single reading could miss it.
    for (int frame = 0; frame < 24; ++frame) {
        frames();
        largest = std::max(largest, disc.localScale.x);
    }
    EXPECT_GT(largest, 1.03f);
    waitForRest();
    EXPECT_TRUE(panel.isAwake);
    EXPECT_TRUE(shows<Main3DUINavigationView>("Next Stop"));
    EXPECT_NEAR(bar.color.a, CalledUpPanel::barAlpha, 0.001f);
}

TEST_F(VrJourney, ALongListWithLostPicturesIsSteppedThroughOnFiveSpheres)
{
    constexpr int addedStops = 6;
    server.editInstitution([](nlohmann::json& reply) {
        auto& location = reply["data"]["institutions"]["locations"][0];
        const auto copied = [](const nlohmann::json& list, std::string_view key, int value) {
            // Returns a copy, so the sample's own stop stays as it is. The value must be in the
            // list, as the result of the search is not checked.
            return *std::ranges::find_if(list, [&](const nlohmann::json& each) { return each[key] == value; });
        };
        const nlohmann::json stop = copied(location["stops"], "stopid", cherryWalk);
        const nlohmann::json panorama = copied(location["panoramas"], "stopid", cherryWalk);
        for (int i = 1; i <= addedStops; ++i) {
            nlohmann::json extraStop = stop;
            nlohmann::json extraPanorama = panorama;
            // A stop and its panorama must share both ids to belong together: the first pair gets
            // 1101 and 51101, the sixth 1106 and 51106.
            extraStop["stopid"] = extraPanorama["stopid"] = 1100 + i;
            extraStop["main_media_id"] = extraPanorama["id"] = 51100 + i;
            extraStop["title"] = "Walk " + std::to_string(i);
            location["stops"].push_back(extraStop);
            location["panoramas"].push_back(extraPanorama);
            // Only a point in the trail makes the added stop part of the tour that the list steps
            // through.
            location["tours"][0]["trails"][0]["points"].push_back({{"stopid", 1100 + i}});
        }
    });
    // Their small pictures are lost, and their spheres are blank.
    server.route(
        Sample::Paths::media + Sample::Shots::cherryWalk.picture(Sample::pictureWidths.back()), {.status = 404});
    startAt(greatCourt);
    switchTo(ViewMode::vr);
    lookDownAfterAhead();
    gazeAt(part<Main3DUINavigationView>("Scene List"));
    waitFor(UIType::sceneNavigation);
    play(1);

    // Counts either all live spheres or just the active ones, since spheres kept in reserve also
    // take up memory.
    const auto spheres = [this](bool activeOnly) {
        int count = 0;
        root().forEachLive<SphereItem3D>(
            [&](SphereItem3D& sphere) { count += !activeOnly || sphere.node().isActiveInHierarchy(); });
        return count;
    };
    EXPECT_EQ(spheres(true), 3) << "the first stop and two after it";
    const Observable<int>& focus = stop().location.stopDataSource().currentIndex;
    const int last = int(stop().location.orderedStops.size()) - 1;
    // Five stops of the sample and six more make eleven, so the last index is 10.
    ASSERT_EQ(last, 4 + addedStops);
    gazeAt(part<SceneNav3DView>("Step On"));
    int most = 0;
    waitFor([&] {
        // The wait calls this again and again, so the peak is caught while the list is stepping
        // and not only at its end.
        most = std::max(most, spheres(false));
        return focus == last;
    });
    EXPECT_LE(most, 5);
    play(1);
    EXPECT_EQ(spheres(true), 3) << "the last stop and two before it";
    Node& lastSphere = part<SceneNav3DView>("Walk " + std::to_string(addedStops));
    // The added stops are copies that use the same picture, which the server refuses, so the globe
    // keeps the placeholder colour and has no texture.
    EXPECT_TRUE(looksLike(lastSphere.find("Globe")->get<MeshRenderer>()->material.color, Theme::placeholder));
    EXPECT_FALSE(lastSphere.find("Globe")->get<MeshRenderer>()->material.mainTexture);
    gazeAt(*lastSphere.find("Enter"));
    waitFor([&] { return stopId() == 1100 + addedStops; });
}

TEST_F(VrJourney, EveryKindOfHotspotCanBeLeftByGaze)
{
    // Six more sentences make this text overflow, so that scrolling can be tried on a panel
    // without a photo.
    server.editInstitution([](nlohmann::json& reply) {
        std::string text = reply.dump();
        const std::string ending = "a room here is yours.";
        std::string more;
        for (int i = 0; i < 6; ++i)
            more += " Each has a hearth, a window on the green and a door that sticks in wet weather.";
        text.insert(text.find(ending) + ending.size(), more);
        reply = nlohmann::json::parse(text);
    });
    startAt(greatCourt);
    switchTo(ViewMode::vr);

    gazeAt(hotspot(textHotspot));
    waitFor(UIType::hotspot);
    gazeAt(part<Hotspot3DUIView>("Scroll Down"));
    play(1);
    EXPECT_GT(part<Hotspot3DUIView>("Text").get<ScrollView>()->position(), 10) << "a text alone scrolls too";
    gazeAt(part<Hotspot3DUIView>("Page"));
    play(0.5);
    const Vec2 pageCorner = *screenPosition(part<Hotspot3DUIView>("Page"), {-180, 0, 0});
    // In VR each eye has half the screen's width, so halving x moves the point into the left eye's
    // picture: 300 becomes 150, while y stays.
    EXPECT_TRUE(looksLike(pixel({pageCorner.x / 2, pageCorner.y}), Theme::ink, 0.06f)) << "in the left eye";
    gazeAt(*part<Hotspot3DUIView>("Content").children().back());
    waitForClosed(UIType::hotspot);
    play(1.2);

    gazeAt(hotspot(panoramaHotspot));
    waitFor(UIType::hotspot);
    EXPECT_FALSE(shows<Hotspot3DUIView>("Card"));
    // The card is hidden at first so as not to stand in the panorama; the look down brings it up,
    // and its button can then be gazed at.
    lookDownAfterAhead();
    gazeAt(*part<Hotspot3DUIView>("Panorama Caption").find("Close"));
    waitForClosed(UIType::hotspot);
    turnHead(0, 0);
    // The panorama had taken the place of the stop's own, so the stop must be back before the next
    // hotspot is sought.
    waitForStop(greatCourt);
    play(1.2);

    gazeAt(hotspot(videoHotspot));
    waitFor([&] { return playingVideo() && playingVideo()->state == Notify::VideoState::playing; });
    // The panel must show the very texture the player draws into, or the film would run unseen.
    EXPECT_EQ(playingVideo()->renderer2D, part<Hotspot3DUIView>("Video").get<Image>()->texture);
    // Nothing is gazed at here: the panel closes by itself when the film ends.
    waitForClosed(UIType::hotspot);
    EXPECT_FALSE(playingVideo());
}

TEST_F(VrJourney, APanelStandsLevelWithItsHotspotOrBeforeTheVisitorUnderOneOverheadOrNearly)
{
    // A hotspot to be moved and the height it is moved to, in degrees above the horizon.
    struct Steep {
        int hotspot;
        double elevation;
    };
    // Straight above, and so steep that the ground would stand its panel a third of a unit out, almost overhead.
    constexpr std::array<Steep, 2> steep{{{textHotspot, 90}, {libraryPhoto, 85}}};
    server.editInstitution([steep](nlohmann::json& reply) {
        for (auto& panorama : reply["data"]["institutions"]["locations"][0]["panoramas"]) {
            for (auto& hotspot : panorama["hotspots"]) {
                for (const Steep& each : steep) {
                    // The reply holds angles in radians, so 90 degrees is written as about 1.571
                    // and 85 as about 1.484.
                    if (hotspot["id"] == each.hotspot)
                        hotspot["coordinates"] = {{{"x", std::numbers::pi / 2},
                            {"y", each.elevation * std::numbers::pi / 180}, {"order", 0}}};
                }
            }
        }
    });
    startAt(greatCourt);
    switchTo(ViewMode::vr);
    const Node& panel = root().getInChildren<Hotspot3DUIView>()->node();
    // Multiplying by (1, 0, 1) drops the height and leaves the point on the ground beneath the
    // hotspot.
    const Vec3 below = hotspot(photoHotspot).worldPosition() * Vec3(1, 0, 1);
    ASSERT_GT(glm::length(below), 3) << "the level case stands well out along the ground";

    openPhotoHotspot();
    EXPECT_LT(glm::distance(panel.worldPosition(), below), 0.001f);
    // The panel's forward points away from the visitor, along the line from the origin to where it
    // stands.
    EXPECT_LT(glm::distance(panel.forward(), normalized(below)), 0.001f);
    EXPECT_NEAR(part<Hotspot3DUIView>("Content").worldPosition().y, 1, 0.001f);
    turnHead(150, 0);
    waitForClosed(UIType::hotspot);

    for (const Steep& each : steep) {
        turnHead(70, -60);
        // Opened by message, because turning to gaze at a hotspot overhead would change the
        // heading that decides where the panel stands.
        post<Notify::RequestUI>(UIType::hotspot, hotspot(each.hotspot).get<HotspotView>()->model, true, Cadence::quick);
        waitFor(UIType::hotspot);
        // Four units out at the heading of 70 degrees, about (3.76, 0, 1.37); the head's pitch of
        // -60 must not count.
        EXPECT_LT(glm::distance(panel.worldPosition(), fromEuler({0, 70, 0}) * Vec3(0, 0, 4)), 0.001f)
            << each.elevation << " degrees up";
        EXPECT_NEAR(part<Hotspot3DUIView>("Content").worldPosition().y, 1, 0.001f) << each.elevation << " degrees up";
        post<Notify::DismissUI>(UIType::hotspot);
        waitForClosed(UIType::hotspot);
    }
}

TEST_F(VrJourney, APanoramasCaptionTurnsAtALookDownToWhereTheHeadHasSettled)
{
    startAt(greatCourt);
    switchTo(ViewMode::vr);
    gazeAt(hotspot(panoramaHotspot));
    waitFor(UIType::hotspot);
    // One turn in large steps brings the head to 40 degrees, and this is the heading it has
    // settled on.
    turnHead(40, 24);
    // Steps under a degree, which leave the head's slow orientation where it was.
    for (float yaw = 40.5f; yaw < 50.1f; yaw += 0.5f)
        turnTo(yaw, 24);
    // Two more small steps, of 0.6 and 0.8 degrees, take the pitch from 24 to 25.4, far enough
    // down to call up the card.
    turnTo(50, 24.6f);
    turnTo(50, 25.4f);
    play(0.5);
    EXPECT_TRUE(shows<Hotspot3DUIView>("Card"));
    // The head now faces 50, yet the caption stands at 40, because the small steps did not move
    // the settled heading.
    EXPECT_NEAR(toEuler(root().getInChildren<Hotspot3DUIView>()->node().worldRotation()).y, 40, 0.1f);
}

TEST_F(VrJourney, TheGazeScrollsATextByItsOverflowEachFrameAndOneThatBarelyOverflowsByATenth)
{
    startAt(greatCourt);
    switchTo(ViewMode::vr);
    gazeAt(hotspot(textHotspot));
    waitFor(UIType::hotspot);
    ScrollView& text = *part<Hotspot3DUIView>("Text").get<ScrollView>();
    Node& page = part<Hotspot3DUIView>("Page");

    // The overflow in the panel's own units, which the page scales the theme's to.
    for (const auto& [overflow, step] : {std::pair{110.0f, 5 / 110.0f}, {9.0f, 0.1f}}) {
        SCOPED_TRACE(overflow);
        gazeAt(page);
        // A taller page leaves less text over. With 200 units over at a scale of 1, growing the
        // page by 200 - 110 leaves the 110 wanted.
        page.rect().sizeDelta.y += text.maxPosition() - overflow / page.localScale.y;
        // The new size takes effect only once the layout has run, so the check has to wait for it.
        frames(2);
        ASSERT_NEAR(text.maxPosition() * page.localScale.y, overflow, 0.01f);
        gazeAt(part<Hotspot3DUIView>("Scroll Down"));
        // Turning to the button may already have scrolled the text, so it is put back to the top
        // with the gaze in place.
        text.scrollTo(0);
        ASSERT_TRUE(playUntil([&] { return text.position() > 0; }, 1));
        // The wait ended at the first movement, so this is a single step: 5 of 110 units is about
        // 0.045. For an overflow of 9 the same 5 units would be more than half the way, and a
        // tenth is expected instead.
        EXPECT_NEAR(text.normalizedPosition(), step, 0.002f);
    }
}

TEST_F(VrJourney, TheVideoBarPausesMutesAndSkips)
{
    const Handle<KestoVideoPlayer> intro = startPausedIntro();
    switchTo(ViewMode::vr);
    play(3);
    EXPECT_TRUE(root().getInChildren<Video3DUIView>()->isVisible());

    lookDownAfterAhead();
    gazeAt(part<Video3DUIView>("Mute"));
    waitFor([&] { return intro->assetModel->isMuted; });
    gazeAt(part<Video3DUIView>("Play"));
    waitFor([&] { return intro->isPlaying(); });
    // Paused again so that the film cannot reach its end first: the player must close because of
    // the skip.
    post<Notify::Pause>(intro, 0.0f);
    gazeAt(part<Video3DUIView>("Skip"));
    waitForClosed(UIType::videoPlayer);
    waitFor(UIType::main);
    EXPECT_TRUE(root().getInChildren<Main3DUINavigationView>()->isVisible());
}

TEST_F(VrJourney, ALookDownWhileTheBarUnfoldsCallsItUpAndItFadesAwayAsACalledUpBarDoes)
{
    startPausedIntro();
    // The bar begins to unfold as the view mode changes, under the switch's cover.
    post<Notify::ChangeViewMode>(ViewMode::vr);
    play(1);
    // The look comes while the bar is still unfolding, and must make it a called-up bar, which
    // fades away again.
    turnHead(0, 28);
    play(1.5);
    ASSERT_TRUE(shows<Video3DUIView>("Mute"));

    // A bar that had only unfolded would stay.
    play(4);
    EXPECT_FALSE(shows<Video3DUIView>("Mute")) << "3 s after its fade-in";
    turnHead(0, 0);
    play(1);
    // Down again from level, to show that the bar can be called up anew after it has faded.
    turnHead(0, 28);
    play(1);
    EXPECT_TRUE(shows<Video3DUIView>("Mute"));
    EXPECT_TRUE(recordsOf(EventName::videoSoundChanged).empty())
        << "the sound of a film that was not muted is as it was";
}

TEST_F(VrJourney, ALookDownCallsUpNoBarForAFilmThatHasGone)
{
    const Handle<KestoVideoPlayer> intro = startPausedIntro();
    switchTo(ViewMode::vr);
    lookDownAfterAhead();
    // Shows that the same gesture does call the bar up while the film exists, so its absence at
    // the end means something.
    ASSERT_TRUE(shows<Video3DUIView>("Mute"));
    turnHead(0, 0);
    play(1);
    ASSERT_FALSE(shows<Video3DUIView>("Mute"));

    intro->destroy();
    frames(2);
    // The view itself is still visible, so the bar stays away for want of a film and not because
    // its whole view is hidden.
    ASSERT_TRUE(root().getInChildren<Video3DUIView>()->isVisible());
    turnHead(0, 28);
    play(1);
    EXPECT_FALSE(shows<Video3DUIView>("Mute"));
}

TEST_F(VrJourney, AModeSwitchAtAnyMomentLeavesTheRightInterfaceShowing)
{
    startAt(greatCourt);
    switchTo(ViewMode::vr);
    openPhotoHotspot();
    const auto& panel = *root().getInChildren<Hotspot3DUIView>();
    // The test is in VR at this point, so each round is a true change of mode.
    for (const ViewMode mode : {ViewMode::phone, ViewMode::vr}) {
        switchTo(mode);
        play(1.5);
        // The hotspot stays open through the change; only the view that presents it is exchanged.
        EXPECT_TRUE(isShowing(UIType::hotspot));
        EXPECT_EQ(panel.isVisible(), mode == ViewMode::vr);
    }
    turnHead(150, 0);
    waitForClosed(UIType::hotspot);

    const auto& navigation = *root().getInChildren<Main3DUINavigationView>();
    for (const ViewMode mode : {ViewMode::phone, ViewMode::vr}) {
        const int from = stopId();
        post<Notify::NavigateToScene>(Notify::NavigateToScene::Mode::next);
        // A few frames let the move to the next stop begin, so that the mode changes in the middle
        // of it.
        frames(5);
        switchTo(mode);
        waitFor(UIType::main);
        // The move must still be completed although the switch cut across it.
        EXPECT_NE(stopId(), from);
        EXPECT_EQ(navigation.isVisible(), mode == ViewMode::vr);
        EXPECT_EQ(isVisible("VR"), mode == ViewMode::phone);
    }

    lookDownAfterAhead();
    gazeAt(part<Main3DUINavigationView>("Scene List"));
    waitFor(UIType::sceneNavigation);
    // On the stop's own sphere, which has nothing to click.
    turnHead(toEuler(Camera::main()->node().worldRotation()).y, 0);
    switchTo(ViewMode::phone);
    waitForClosed(UIType::sceneNavigation);
    EXPECT_TRUE(isVisible("VR"));
    switchTo(ViewMode::vr);
    play(1);
    EXPECT_FALSE(isOpen(UIType::sceneNavigation)) << "the list does not come back";
    EXPECT_TRUE(navigation.isVisible());
}

TEST_F(VrJourney, AModeSwitchDuringAVideoHandsItsControlsOver)
{
    const Handle<KestoVideoPlayer> intro = startPausedIntro();
    const auto& bar = *root().getInChildren<Video3DUIView>();
    // Going back into VR a second time shows that the bar can take the controls again after
    // handing them to the phone.
    for (const ViewMode mode : {ViewMode::vr, ViewMode::phone, ViewMode::vr}) {
        switchTo(mode);
        play(3);
        ASSERT_TRUE(isShowing(UIType::videoPlayer));
        EXPECT_EQ(bar.isVisible(), mode == ViewMode::vr);
        EXPECT_EQ(isVisible("Video2DUIPrefab"), mode == ViewMode::phone);
        EXPECT_FALSE(shows<Main3DUINavigationView>("Next Stop")) << "the video has controls of its own";
    }
    // Lets the film run to its end, after which the controls for the tour must return.
    post<Notify::Play>(intro, 0.0f);
    waitForClosed(UIType::videoPlayer);
    waitFor(UIType::main);
    EXPECT_TRUE(root().getInChildren<Main3DUINavigationView>()->isVisible());
}

TEST_F(VrJourney, EveryPanelShowsInBothEyes)
{
    startAt(greatCourt);
    switchTo(ViewMode::vr);
    turnHead(0, 0);
    expectBothEyesShow("bare");

    lookDownAfterAhead();
    expectBothEyesShow("navigation");
    gazeAt(part<Main3DUINavigationView>("Scene List"));
    waitFor(UIType::sceneNavigation);
    play(1);
    // Looks ahead at the same heading, off the button that opened the list, so that the picture
    // shows the list itself.
    turnHead(toEuler(Camera::main()->node().worldRotation()).y, 0);
    play(1);
    expectBothEyesShow("scene-list");
    post<Notify::DismissUI>(UIType::sceneNavigation);
    waitForClosed(UIType::sceneNavigation);

    openPhotoHotspot();
    play(1);
    expectBothEyesShow("photo-hotspot");
    gazeAt(part<Hotspot3DUIView>("Text Panel"));
    play(2);
    expectBothEyesShow("photo-hotspot-text");
    post<Notify::DismissUI>(UIType::hotspot);
    waitForClosed(UIType::hotspot);

    turnHead(0, 0);
    gazeAt(hotspot(textHotspot));
    waitFor(UIType::hotspot);
    expectBothEyesShow("text-hotspot");
    post<Notify::DismissUI>(UIType::hotspot);
    waitForClosed(UIType::hotspot);

    turnHead(0, 0);
    gazeAt(hotspot(panoramaHotspot));
    waitFor(UIType::hotspot);
    lookDownAfterAhead();
    expectBothEyesShow("panorama-hotspot");
    post<Notify::DismissUI>(UIType::hotspot);
    waitForClosed(UIType::hotspot);
    waitForStop(greatCourt);

    turnHead(0, 0);
    gazeAt(hotspot(videoHotspot));
    waitFor([&] { return playingVideo() && playingVideo()->state == Notify::VideoState::playing; });
    play(1.2);
    // Held still so that the film neither ends nor changes while the picture is taken.
    post<Notify::Pause>(playingVideo(), 0.0f);
    play(0.8);
    expectBothEyesShow("video-hotspot");
    post<Notify::DismissUI>(UIType::hotspot);
    waitForClosed(UIType::hotspot);

    // Short of 1, so that the picture is darkened but not wholly black, and the two eyes still
    // have something to compare.
    post<Notify::FadeCamera>(0.9f, Cadence::normal);
    play(2.5);
    expectBothEyesShow("fade-and-ring");
    // The fade is taken back before the next part, which has a picture of its own to compare.
    post<Notify::FadeCamera>(0.0f, Cadence::normal);

    startPausedIntro();
    switchTo(ViewMode::vr);
    lookDownAfterAhead();
    play(1);
    expectBothEyesShow("video-bar");
}

struct ControllerJourney : VrJourney, testing::WithParamInterface<VrPlatform> {};

TEST_P(ControllerJourney, AVisitorPointsAndClicksFromTheLocationListOn)
{
    // Set before the start, which has to come up in VR on such a headset without anyone switching
    // modes.
    device.facts.vrPlatform = GetParam();
    start();
    waitFor(UIType::sceneNavigation);
    play(1);
    EXPECT_FALSE(isCovered());
    click(*part<SceneNav3DView>("The Old Campus").find("Enter"));
    waitForStop(greatCourt);
    waitFor(UIType::main);
    play(1.5);

    pressOptions();
    // The first long press leaves the panel hidden, so that it is out of the way of the hotspot
    // clicked next.
    EXPECT_FALSE(shows<Main3DUINavigationView>("Next Stop"));
    click(hotspot(textHotspot));
    waitFor(UIType::hotspot);
    // With a hotspot open, escape closes the hotspot and leaves the visitor in VR.
    key(Key::escape);
    waitForClosed(UIType::hotspot);

    // The head is turned back and upwards, so it cannot be a look down that brings the panel: only
    // the second long press can.
    turnHead(180, -40);
    pressOptions();
    ASSERT_TRUE(shows<Main3DUINavigationView>("Next Stop"));
    // The headset's own touchpad stands in for a controller that has gone.
    if (GetParam() == VrPlatform::gearVR)
        display.headset.hand = std::nullopt;
    click(part<Main3DUINavigationView>("Next Stop"));
    waitForStop(fountain);
}

// Each platform runs the whole visit as a test of its own.
INSTANTIATE_TEST_SUITE_P(Headsets, ControllerJourney, testing::Values(VrPlatform::daydream, VrPlatform::gearVR));

// The same journey on a server that asks for registration, which on a phone would open a page
// first.
struct RegisteringVrJourney : VrJourney {
    RegisteringVrJourney()
        : VrJourney({.registration = true})
    {
    }
};

// The phone's screens would be held hidden in VR, where nobody could answer them.
TEST_F(RegisteringVrJourney, AHeadsetPassesOverWhatOnlyAPhoneCouldAnswer)
{
    device.facts.vrPlatform = VrPlatform::daydream;
    // Mobile data is one of the two conditions for the warning; the other, media that are not
    // downloaded, is set further down.
    setNetwork(Reachability::carrierDataNetwork);
    start();
    waitFor(UIType::sceneNavigation);
    EXPECT_FALSE(isOpen(UIType::web2DOverlay)) << "no registration page";
    play(1);
    click(*part<SceneNav3DView>("The Old Campus").find("Enter"));
    waitForStop(greatCourt);

    // Marked as not downloaded so that moving on to the next stop would need the mobile network.
    stop().location.institution.usageRecord->setDownloaded(false);
    goToStop(fountain);
    // Gives a dialogue a second to open, since its absence straight after the move would prove
    // little.
    play(1);
    EXPECT_FALSE(isOpen(UIType::popupDialogue)) << "no warning of mobile data";
    EXPECT_EQ(root().find("System Alert"), nullptr);
}

} // namespace
} // namespace Kesto::Testing
