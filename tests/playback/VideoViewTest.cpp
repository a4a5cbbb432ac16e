/*
 * Tests video playback from a borrowed player to what is heard, drawn and recorded. A test asks
 * for a player by message, orders it about with further messages, and waits on simulated time for
 * states, sound levels or usage figures. Films carry a steady tone, so the tests can tell by pitch
 * whether a film or the narration is sounding. The model belonging to the player holds the current
 * time that most waits look at.
 */
#include "playback/VideoView.h"
#include "bus/AudioMessages.h"
#include "bus/UIMessages.h"
#include "cache/AssetIdentifier.h"
#include "content/Stop.h"
#include "content/records/Usage.h"
#include "core/Cadence.h"
#include "engine/Files.h"
#include "engine/media/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "support/PlaybackJourney.h"

namespace Kesto::Testing {
namespace {

using namespace MVC;
using namespace Notify;
using Player = Handle<KestoVideoPlayer>;

constexpr int tone = 700;

struct VideoViewTest : testing::Test, PlaybackJourney {
    VideoViewTest()
    {
        // Narration requests fail from the start, so that no narration sounds over the film. The
        // narration test lifts this with heal().
        server.fail({.path = "audio/", .status = 404});
        startAt(Tour::cherryWalk);
        watchVideos();
    }

    std::shared_ptr<VideoAssetModel> film(int seconds = 30)
    {
        // The film is served once per test, so a later call with another length still gets the
        // first file. Each call makes a new model, though, and two players never share one by
        // accident.
        if (file.empty())
            file = serveFilm("film.mp4", "red", tone, seconds);
        const HttpCommand download(HttpCommand::Verb::get, server.url("/media/film.mp4"));
        const auto asset =
            std::make_shared<AssetIdentifier>(download, "film.mp4", AssetType::video, AssetPath::forInstitution(42));
        return VideoAssetModel::forFlatVideo(asset, stop().usageRecord);
    }

    Player borrow(std::shared_ptr<VideoAssetModel> video)
    {
        Player lent;
        // The callback writes to a local variable, so the request has to be answered before post()
        // returns.
        const auto keep = [&](RequestPlayer& answer) { lent = answer.player; };
        compose<RequestPlayer>(std::move(video), VideoType::hotspot).onCompletion(*this, keep).post();
        return lent;
    }

    void playTo(const Player& player, float seconds)
    {
        post<Play>(player, 0.0f);
        waitFor([&] { return player->assetModel->currentTime >= seconds; });
    }

    std::filesystem::path file;
};

TEST(VideoAssetModelTest, DerivesTimesAndKnowsNothingAsZero)
{
    VideoAssetModel video(nullptr);
    // Without a frame rate no time can be worked out; both the total time and the percentage must
    // be 0 rather than the result of a division by zero.
    video.frameCount = 10;
    video.currentFrame = 5;
    EXPECT_EQ(video.totalTime, 0);
    EXPECT_EQ(video.percentComplete, 0);

    video.frameRate = 2;
    // 200 frames at 2 per second last 100 seconds, or 1:40. Frame 150 is then 75 seconds in, at
    // 1:15, with 25 seconds left.
    video.frameCount = 200;
    EXPECT_EQ(video.remainingTimeString.value(), "1:40");
    video.currentFrame = 150;
    EXPECT_EQ(video.percentComplete, 0.75f);
    EXPECT_EQ(video.currentTimeString.value(), "1:15");
    EXPECT_EQ(video.remainingTimeString.value(), "0:25");
    EXPECT_FALSE(video.isFinished());
    // Frames count from 0, so 199 is the last of 200 and already means finished.
    video.currentFrame = 199;
    EXPECT_TRUE(video.isFinished());
}

TEST_F(VideoViewTest, FreedPlayerIsOutOfReachOfItsFormerBorrower)
{
    const Player first = borrow(film());
    const KestoVideoPlayer* const reused = first.get();
    playTo(first, 0.5f);
    // The pause and the fade are still running when the player is given back, and must not carry
    // over to the next borrower.
    post<Pause>(first, 1.0f);
    first->fadeAudio(0, 1);
    post<FreePlayer>(first);
    EXPECT_FALSE(first);

    const Player second = borrow(film());
    // The rest of the test relies on getting the very same object again; with another one, the
    // stale messages would prove nothing.
    ASSERT_EQ(second, reused);
    playTo(second, 0.5f);
    post<Pause>(first, 0.0f);
    post<Mute>(first, true);
    post<StateChanged>(first, VideoState::canceled);
    post<FreePlayer>(first);
    // Two seconds outlast the one-second pause and fade of the first borrower, so a leftover from
    // them would have silenced the film by now.
    play(2);
    ASSERT_TRUE(second);
    waitToHear(tone);

    post<FreePlayer>(second);
    const auto placed = film();
    placed->hasSpatialAudio = true;
    EXPECT_TRUE(borrow(placed)->audioSource.isSpatial);
}

TEST_F(VideoViewTest, OneVideoAtATimeHasTheControls)
{
    const Player first = borrow(VideoAssetModel::forStop(film()->assetIdentifier));
    const Player second = borrow(VideoAssetModel::forStop(film()->assetIdentifier));
    post<Play>(first, 0.0f);
    waitFor(UIType::videoPlayer);
    // The refusal reaches the sender as an exception out of post(). It must leave the second
    // player usable, since the same order succeeds once the first is freed and its controls have
    // closed.
    EXPECT_THROW(post<Play>(second, 0.0f), std::exception);

    post<FreePlayer>(first);
    waitForClosed(UIType::videoPlayer);
    post<Play>(second, 0.0f);
    waitFor(UIType::videoPlayer);
}

TEST_F(VideoViewTest, SoundFadesAndTheLastOrderHolds)
{
    const Player player = borrow(film());
    player->volume = 0;
    post<Play>(player, 2.0f);
    play(1);
    // One second into a two-second fade from 0, the volume is half way up.
    EXPECT_NEAR(player->volume, 0.5f, 0.05f);
    waitToHear(tone);
    play(0.5);

    post<Pause>(player, 1.0f);
    play(0.5);
    EXPECT_NEAR(player->volume, 0.5f, 0.05f);
    // Play arrives half way through the fading pause and has to cancel it; otherwise the film
    // would stop half a second later, within the wait below.
    post<Play>(player, 0.0f);
    play(1);
    EXPECT_TRUE(player->isPlaying());

    post<Pause>(player, 0.5f);
    play(1);
    EXPECT_FALSE(player->isPlaying());
    // The faded pause ends with the volume back at 1, so silence comes from the stopped player and
    // not from its volume.
    EXPECT_EQ(player->volume, 1);
    EXPECT_TRUE(staysSilent(tone, 0.5));
}

TEST_F(VideoViewTest, NarrationGivesWayToAVideoUntilItIsAskedBack)
{
    constexpr int narration = 400;
    const Player player = borrow(film());
    server.heal();
    serveTone("audio/cherry-walk-es.mp3", narration);
    core().globalState.languageType = LanguageName::spanish;
    waitToHear(narration);
    // An order to play no player must leave the narration at its level.
    post<Play>(nullptr);
    play(Cadence::dramatic);
    EXPECT_GT(level(narration), 0.9f) << "no video has started";

    post<Play>(player, 0.0f);
    play(Cadence::dramatic / 2);
    // Half way through the fade the narration is quieter but still there; the film is heard only
    // after the fade has run its course.
    EXPECT_NEAR(level(narration), 0.3f, 0.2f);
    play(Cadence::dramatic / 2 + 0.1);
    waitToHear(tone);
    post<Pause>(player, 0.0f);
    // Pausing the film does not bring the narration back by itself. That takes the explicit
    // message below.
    EXPECT_TRUE(staysSilent(narration, 3));
    post<PlayActiveAudio>();
    waitToHear(narration);
}

TEST_F(VideoViewTest, ViewingIsCountedOnce)
{
    const Player player = borrow(film(12));
    const Usage& usage = *player->assetModel->usageRecord;
    playTo(player, 2);
    post<Pause>(player, 0.0f);
    EXPECT_NEAR(usage.timeViewed(), 2, 0.15f);
    playTo(player, 4);
    player->stop();
    // Stopping and cancelling both end the viewing, yet one record may come of it. Its percentage
    // is 4 of 12 seconds, about 33.
    post<StateChanged>(player, VideoState::canceled);
    EXPECT_NEAR(usage.timeViewed(), 4, 0.15f);
    EXPECT_EQ(usage.maxContentTime(), 12);
    const auto viewings = recordsOf(Analytics::EventName::videoViewed);
    ASSERT_EQ(viewings.size(), 1u);
    EXPECT_NEAR(std::stoi(viewings[0][Analytics::PName::contentPercent]), 33, 1);

    playTo(player, 4.5f);
    // A quarter of 12 seconds is 3, hence the wait for a time below 3.5. Neither the further
    // playing nor the jump back adds to the time viewed.
    post<Scrub>(player, 0.25f);
    waitFor([&] { return player->assetModel->currentTime < 3.5f; });
    post<Pause>(player, 0.0f);
    EXPECT_NEAR(usage.timeViewed(), 4, 0.15f);
}

TEST_F(VideoViewTest, LoopsBeforeItCompletes)
{
    const Player player = borrow(film(1));
    player->assetModel->loopCount = 2;
    int ends = 0;
    player->enginePlayer.loopPointReached.connect(*this, [&] { ++ends; });
    post<Play>(player, 0.0f);
    waitFor([&] { return countOf(VideoState::completed) > 0; });
    // Two loops mean two repeats after the first pass, so the end is reached three times. The
    // repeats add no states: completed is reported once, after the last.
    EXPECT_EQ(ends, 3);
    using enum VideoState;
    EXPECT_EQ(videoStates, (std::vector{buffering, ready, playing, completed}));
}

TEST_F(VideoViewTest, FlatVideoDrawsWhereTheViewModeShowsIt)
{
    const Player player = borrow(film());
    auto& plane = root().addChild("Plane").add<MeshRenderer>();
    player->renderer3D = plane;
    const auto screen = Texture::make();
    post<SetRenderer>(RenderType::flat2D, nullptr, screen);
    playTo(player, 0.3f);
    EXPECT_EQ(screen->width(), 64);
    // While a screen texture is given, the frames go there and the plane stays empty. Without one,
    // the next order sends them to the plane.
    EXPECT_FALSE(plane.material.mainTexture);

    post<SetRenderer>(RenderType::flat2D);
    waitFor([&] { return plane.material.mainTexture != nullptr; });
}

TEST_F(VideoViewTest, WebOverlayHoldsOnlyWhatWasPlaying)
{
    const Player playing = borrow(film());
    const Player canceled = borrow(film());
    playTo(playing, 0.3f);
    playTo(canceled, 0.3f);
    post<RequestUI>(UIType::web2DOverlay);
    // Cancelled while the overlay is open, this player must drop out of what the overlay resumes
    // when it closes.
    post<StateChanged>(canceled, VideoState::canceled);
    EXPECT_FALSE(playing->isPlaying());
    post<DismissUI>(UIType::web2DOverlay);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FALSE(canceled->isPlaying());

    // After a move to another stop, closing an overlay must not start the film of the former stop
    // again.
    goToStop(Tour::readingRoom);
    post<RequestUI>(UIType::web2DOverlay);
    post<DismissUI>(UIType::web2DOverlay);
    EXPECT_FALSE(playing->isPlaying());
}

TEST_F(VideoViewTest, StreamThatWasDownloadedMeanwhileGoesOnFromTheFile)
{
    const Player player = borrow(film());
    playTo(player, 2);
    core().globalState.applicationRunState = ApplicationRunState::background;
    AssetIdentifier& asset = *player->assetModel->assetIdentifier;
    ASSERT_FALSE(asset.writeBytes(Files::read(file).value()));
    ASSERT_FALSE(asset.setContentLength(file_size(file)));
    // With the server off, the film can go on only from the bytes just written, and it has to do
    // so from the old position, near 2 seconds.
    server.switchOff();
    core().globalState.applicationRunState = ApplicationRunState::foreground;
    EXPECT_FALSE(player->isPlaying());

    post<Play>(player, 0.0f);
    waitFor([&] { return countOf(VideoState::playing) == 2; });
    EXPECT_NEAR(player->assetModel->currentTime, 2, 0.3f);
}

} // namespace
} // namespace Kesto::Testing
