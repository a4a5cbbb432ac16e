/*
 * Checks what a stop with a panorama presents and in which order: intro, main video, panorama and
 * narration. The fixture leaves little room on the device, so media are fetched when needed and a
 * stalled or failed request takes effect in the middle of a visit. Handlers write each video and
 * narration into one list as it begins, and the tests compare that whole list with what they
 * expect. Other tests look at the panorama itself, to see that a late or missing picture never
 * replaces the right one.
 */
#include "bus/AudioMessages.h"
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "content/Stop.h"
#include "elements/hotspot/HotspotModel.h"
#include "engine/media/AudioClip.h"
#include "playback/KestoVideoPlayer.h"
#include "services/TextureManager.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {

using namespace Notify;
using namespace Tour;
using MVC::UIType;
using Sample::Failure;
namespace Shots = Sample::Shots;

namespace {

using Texts = std::vector<std::string>;

struct PanoramaJourney : testing::Test, Journey {
    /// With no room for the tour, each medium is fetched when it is needed.
    PanoramaJourney() { device.freeMegabytes = 10; }

    /// Notes from the start which videos show and which narrations are played.
    void startWatching(Departure departure)
    {
        start(departure);
        // Other states, and players that need no controls, are passed over. An address with
        // "arrival" in its file name or path is noted as "intro" and any other as "main".
        addHandler<StateChanged>(*this, [this](StateChanged& note) {
            if (note.videoState != VideoState::playing || !note.player->needsUI())
                return;
            const std::filesystem::path url = note.player->assetModel->urlString();
            played.push_back(url.string().find("arrival") != std::string::npos ? "intro" : "main");
        });
        // Narrations go into the same list under their clip's name, such as "1006-English", so
        // their order among the videos is tested too.
        addHandler<PlayNewAudio>(*this, [this](PlayNewAudio& note) { played.push_back(note.clip->name); });
    }

    // The list is never cleared, so the expected texts are everything played since the start. The
    // wait looks at the length alone; the comparison then finds a wrong or surplus entry.
    void waitUntilPlayed(const Texts& expected, Where where = Where::current())
    {
        waitFor([&] { return played.size() >= expected.size(); }, where);
        EXPECT_EQ(played, expected);
    }

    // The search result is used without a check, so the current stop must be the one that holds
    // hotspot 2003. The model is returned for callers that need the identifier of its panorama.
    std::shared_ptr<MVC::HotspotModel> openTowerTop()
    {
        const auto& hotspots = stop().hotspotParent.hotspots;
        auto hotspot =
            std::make_shared<MVC::HotspotModel>(**std::ranges::find(hotspots, 2003, &QKContent::Hotspot::id));
        post<RequestUI>(UIType::hotspot, hotspot, true, Cadence::instant, ScreenOrientation::landscapeLeft);
        return hotspot;
    }

    Texts played;
};

TEST_F(PanoramaJourney, IntroIsFollowedByThePanoramaAndItsNarration)
{
    startWatching({lakeside, jetty});
    waitUntilPlayed({"intro"});
    // The main controls must stay away until the intro is over.
    EXPECT_FALSE(isOpen(UIType::main));
    waitUntilPlayed({"intro", "1006-English"});
    waitFor(UIType::main);
    EXPECT_TRUE(showsPanorama(Shots::jetty));
}

TEST_F(PanoramaJourney, VideoFollowsItsIntroAndMovesTheTourOnUnlessItIsTheLast)
{
    // The first stop of the lakeside keeps its intro, and shows the regatta in place of its panorama.
    server.editInstitution([](nlohmann::json& reply) {
        nlohmann::json& stops = reply["data"]["institutions"]["locations"][1]["stops"];
        for (const char* key : {"main_media_id", "main_media_type"})
            stops[0][key] = stops[2][key];
    });
    startWatching({lakeside, jetty});
    // No goToStop() is called before this: the narration of stop 1007 shows that the end of the
    // main video moved the tour on.
    waitUntilPlayed({"intro", "main", "1007-English"});
    EXPECT_TRUE(showsPanorama(Shots::observatory));

    goToStop(regatta);
    // At the last stop there is nowhere to go, so its own narration follows the video and its
    // panorama stays.
    waitUntilPlayed({"intro", "main", "1007-English", "main", "1008-English"});
    waitFor(UIType::main);
    EXPECT_TRUE(showsPanorama(Shots::regatta));
}

TEST_F(PanoramaJourney, VideosThatFailLeaveTheViewUncovered)
{
    server.fail({.path = "/videos/", .status = 404});
    startAt(jetty);
    waitFor(UIType::main);
    EXPECT_TRUE(showsPanorama(Shots::jetty));

    // Its cover is late as well.
    server.fail({Failure::stall, Shots::regatta.pictureFolder()});
    goToStop(regatta);
    // The controls must appear even though neither the videos nor the cover can be had. The
    // panorama is awaited only after the server is healed.
    waitFor(UIType::main);
    server.heal();
    waitFor([&] { return bool(showsPanorama(Shots::regatta)); });
}

TEST_F(PanoramaJourney, LeavingDuringAVideoPresentsNothingMore)
{
    startWatching({lakeside, jetty});
    waitUntilPlayed({"intro"});
    goToStop(regatta);
    waitUntilPlayed({"intro", "main"});
    post<ExitLocation>();
    waitFor(UIType::sceneNavigation);
    EXPECT_FALSE(isOpen(UIType::main) || isOpen(UIType::videoPlayer));
    // Still two entries: leaving stopped the video without letting the narration that would have
    // followed begin.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(PanoramaJourney, NarrationIsTheCurrentStopsInTheCurrentLanguageOnly)
{
    // The first stop's narration is held until the tour has moved on, so its late arrival must not
    // add an entry.
    server.fail({Failure::stall, "cherry-walk-en"});
    startWatching({oldCampus, cherryWalk});
    waitForStop(cherryWalk);
    goToStop(readingRoom);
    server.heal();
    waitUntilPlayed({"1003-English"});

    core().globalState.languageType = LanguageName::spanish;
    waitUntilPlayed({"1003-English", "1003-Spanish"});
    goToStop(cherryWalk);
    waitUntilPlayed({"1003-English", "1003-Spanish", "1004-Spanish"});

    // With French chosen, going to another stop plays nothing, and the list stays at three.
    core().globalState.languageType = LanguageName::french;
    goToStop(readingRoom);
    play(3);
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(PanoramaJourney, HotspotPanoramaThatFailsOrIsLateLeavesTheStopsOwn)
{
    // The first part makes the hotspot's picture fail: the view is covered for the change, then
    // uncovered with the stop's own panorama.
    server.fail({.path = Shots::towerTop.picture(4096), .status = 404});
    startAt(greatCourt);
    const auto asset = openTowerTop()->panoramaAssetIdentifier;
    waitFor([&] { return isCovered(); });
    waitForStop(greatCourt);
    EXPECT_TRUE(showsPanorama(Shots::court));
    post<DismissUI>(UIType::hotspot);
    waitForStop(greatCourt);

    server.heal();
    // The second part makes it late: the hotspot is dismissed while its picture is still on the
    // way.
    server.fail({Failure::stall, Shots::towerTop.picture(4096)});
    openTowerTop();
    waitFor(UIType::hotspot);
    EXPECT_TRUE(isCovered());
    post<DismissUI>(UIType::hotspot);
    waitForStop(greatCourt);
    server.heal();
    // Deliveries of one picture are in the order of their requests.
    bool hasArrived = false;
    // This asks for the same picture once more. When it is delivered here, the hotspot's earlier
    // request has been answered as well, so the check below really comes after the late arrival.
    loadTexture(asset, *this, [&](const Ref<Texture>& texture) { hasArrived = texture.hasValue(); });
    waitFor([&] { return hasArrived; });
    EXPECT_TRUE(showsPanorama(Shots::court));

    openTowerTop();
    waitFor([&] { return isCovered(); });
    waitForStop(greatCourt);
    EXPECT_TRUE(showsPanorama(Shots::towerTop));
    post<DismissUI>(UIType::hotspot);
    waitForStop(greatCourt);
    EXPECT_TRUE(showsPanorama(Shots::court));
    // Once the hotspot is closed its picture must leave the cache, or large panoramas would pile
    // up in memory.
    EXPECT_EQ(core().textureManager->cachedValue(asset), nullptr);
}

} // namespace

} // namespace Kesto::Testing
