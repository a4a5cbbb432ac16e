/*
 * Runs the engine's player for one asset model at a time, turning its callbacks into model
 * updates, `StateChanged` messages and viewing records. `init` has to come before the playback
 * calls, which read the model without a check, and `prepareForStorage` clears it for the next
 * `init`. `play` leaves the picture off until a frame has arrived; that frame then sets the output
 * and reports Playing. The viewing time is added at each pause or stop, while the analytics entry
 * lives on through pauses and is posted at a stop or a loop point.
 */
#include "playback/KestoVideoPlayer.h"

#include "cache/AssetIdentifier.h"
#include "content/records/Usage.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/media/AudioSource.h"
#include "engine/tween/Tween.h"
#include "kernel/VLogger.h"

#include <algorithm>

namespace Kesto::MVC {

using namespace Notify;
using Analytics::PName;

std::string KestoVideoPlayer::templatePath(bool hasSpatialAudio)
{
    return hasSpatialAudio ? "Prefabs/KestoVideoPlayerDynamicPrefab" : "Prefabs/KestoVideoPlayerStationaryPrefab";
}

void KestoVideoPlayer::registerTemplates(Resources& resources)
{
    for (const bool isSpatial : {false, true}) {
        // The flag is captured by value, so each builder keeps its own setting whenever it runs.
        resources.addTemplate(templatePath(isSpatial), [isSpatial](Node& root) {
            // A level down, so that a frame's volume is settled before the engine's player reads it.
            Node& output = root.addChild("Output");
            auto& sound = output.add<AudioSource>();
            sound.isSpatial = isSpatial;
            auto& video = output.add<VideoPlayer>();
            video.audioSource = sound;
            root.add<KestoVideoPlayer>(video, sound);
        });
    }
}

KestoVideoPlayer::KestoVideoPlayer(VideoPlayer& video, AudioSource& sound)
    : enginePlayer(video)
    , audioSource(sound)
{
}

KestoVideoPlayer::~KestoVideoPlayer() = default;

void KestoVideoPlayer::init(std::shared_ptr<VideoAssetModel> video, VideoType type)
{
    assetModel = std::move(video);
    videoType = type;
    state = VideoState::ready;
    // A model without an asset is accepted: the node then keeps its name, and the address below is
    // empty.
    if (assetModel->assetIdentifier)
        node().name = assetModel->assetIdentifier->filename;
    enginePlayer.setUrl(assetModel->urlString());
    // All four connections belong to this player, so `dropCallbacks` in `prepareForStorage` ends
    // them; otherwise the next `init` would add a second set.
    enginePlayer.prepareCompleted.connect(*this, [this] { onPrepareCompleted(); });
    enginePlayer.frameReady.connect(*this, [this](std::uint32_t frame) { onFrameReady(frame); });
    enginePlayer.loopPointReached.connect(*this, [this] { onLoopPointReached(); });
    enginePlayer.errorReceived.connect(*this, [this](const std::string& why) { onError(why); });
}

void KestoVideoPlayer::prepareForStorage()
{
    // Callbacks go first, so that nothing raised while the engine stops can reach a player whose
    // model is about to go.
    dropCallbacks();
    stopAllRoutines();
    // The fade has an owner of its own and must be dropped separately, or it would go on writing
    // `volume` after the reset below.
    audioFade.dropCallbacks();
    enginePlayer.stop();
    disableRenderer();
    node().name = "Detached Player";
    node().localPosition = Vec3(0);

    assetModel.reset();
    renderer3D = nullptr;
    renderer2D.reset();
    volume = 1;
    currentLoopCount = 0;
    isFrameReady = isVideoComplete = wantsToPlay = false;
    resumeTime.reset();
    playtimeAnalytic.reset();
}

void KestoVideoPlayer::destroy()
{
    prepareForStorage();
    node().destroy();
}

void KestoVideoPlayer::play()
{
    isVideoComplete = false;
    wantsToPlay = true;
    // A second `play` during a viewing keeps the first start: played at 10 s, played again at 14 s
    // and paused at 20 s, it counts 10 seconds, not 6.
    resumeTime = resumeTime.value_or(assetModel->currentTime);
    // An entry that is still open, as after a pause, is carried on, so pausing and resuming makes
    // one event.
    if (!playtimeAnalytic) {
        const auto& asset = assetModel->assetIdentifier;
        playtimeAnalytic = Analytics::Entry::make(Analytics::EventName::videoViewed,
            {{PName::url, asset ? asset->url() : std::string()}, {PName::contentType, videoType}});
    }
    // The engine can only loop or not; `onLoopPointReached` does the counting.
    enginePlayer.isLooping = loopCount() > 0;
    enginePlayer.play();

    report(VideoState::buffering);
    // Handlers of the report above may pause or store this player, and both clear `wantsToPlay`,
    // so it is read again here. If a frame is already there, drawing starts without waiting for
    // another.
    if (isFrameReady && wantsToPlay)
        enableRenderer();
}

void KestoVideoPlayer::pause()
{
    enginePlayer.pause();
    wantsToPlay = false;
    state = VideoState::ready;
    // This needs the model, so it comes before the report, whose handlers may store the player and
    // drop it.
    countViewingTime("Pause");
    report(VideoState::paused);
}

void KestoVideoPlayer::stop()
{
    enginePlayer.stop();
    // Without a ready frame the next `play` waits for a new one before it draws. The model keeps
    // its frame, and `onPrepareCompleted` seeks to it.
    isFrameReady = wantsToPlay = false;
    state = VideoState::ready;
    postAnalytic();
    countViewingTime("Stop");
}

void KestoVideoPlayer::rewind()
{
    // A running count moves to the start along with the video. Left at 50 s, it would make a pause
    // at 8 s count nothing instead of 8 seconds. While paused there is no count, and none is
    // begun.
    if (resumeTime)
        resumeTime = 0;
    enginePlayer.setFrame(0);
    assetModel->resetState();
}

void KestoVideoPlayer::scrub(float toPosition)
{
    // A quarter of an 80-second video is 20 s. Until the length is known the total is 0, and any
    // position leads to the start.
    setTime(double{assetModel->totalTime * toPosition});
}

void KestoVideoPlayer::mute(bool isMuted)
{
    assetModel->isMuted = isMuted;
    // Unmuting also undoes an earlier fade to 0, which would otherwise keep the video silent. The
    // flag itself takes effect in `update`.
    if (!isMuted)
        volume = 1;
}

void KestoVideoPlayer::fadeAudio(float toVolume, float duration, Completion onComplete)
{
    // The earlier fade is dropped first, so that two tweens never write `volume` in turn. The new
    // one sets out from the volume reached so far.
    audioFade.dropCallbacks();
    tweenValue(audioFade, volume, toVolume, duration, [this](float step) { volume = step; })
        .ease(Ease::linear)
        .onComplete(std::move(onComplete));
}

void KestoVideoPlayer::setWorldPosition(Vec3 position)
{
    node().setWorldPosition(position);
}

void KestoVideoPlayer::enableRenderer()
{
    chooseOutput();
    // The request is met, so later frames do not come back here.
    wantsToPlay = false;
    // Only the change to Playing is reported; a repeated call just chooses the output again.
    if (std::exchange(state, VideoState::playing) != VideoState::playing)
        report(VideoState::playing);
}

void KestoVideoPlayer::disableRenderer()
{
    enginePlayer.output = VideoPlayer::Output::none;
    enginePlayer.targetTexture.reset();
    enginePlayer.targetRenderer = nullptr;
}

void KestoVideoPlayer::refreshRenderer()
{
    if (enginePlayer.output != VideoPlayer::Output::none)
        chooseOutput();
}

void KestoVideoPlayer::chooseOutput()
{
    const bool suitsScreen = core().globalState.viewMode == ViewMode::phone && renderer2D;
    // Panoramic videos go to the material even on the phone. Others use the texture in phone mode
    // if there is one, and in any mode when no 3D renderer is set.
    const bool isFlat = !assetModel->requiresPanoramicPlayback && (suitsScreen || !renderer3D);
    enginePlayer.output = isFlat ? VideoPlayer::Output::renderTexture : VideoPlayer::Output::material;
    enginePlayer.targetTexture = renderer2D;
    enginePlayer.targetRenderer = renderer3D;
}

void KestoVideoPlayer::update()
{
    audioSource.volume = assetModel && !assetModel->isMuted ? volume : 0;
}

void KestoVideoPlayer::onPrepareCompleted()
{
    // The rate must precede the count, whose observer computes the total time: 1500 frames at 25
    // per second give 60 s, but with the rate still 0 they would give 0.
    assetModel->frameRate = enginePlayer.info().frameRate;
    assetModel->frameCount = enginePlayer.info().frameCount;
    enginePlayer.setFrame(assetModel->currentFrame);
    if (assetModel->usageRecord)
        assetModel->usageRecord->setMaxContentTime(assetModel->totalTime);
    if (playtimeAnalytic)
        playtimeAnalytic->properties.set(PName::contentDuration, assetModel->totalTime.value());
    report(VideoState::ready);
}

void KestoVideoPlayer::onFrameReady(std::uint32_t frame)
{
    // Late frames of a completed video must not move the model or mark a frame as ready again.
    if (isVideoComplete)
        return;
    isFrameReady = true;
    // An observer of the frame may free this player, and with it the last hold on the model.
    const auto video = assetModel;
    video->currentFrame = frame;
    // If an observer stored the player, `wantsToPlay` is false by now and nothing is drawn.
    if (wantsToPlay)
        enableRenderer();
}

void KestoVideoPlayer::onLoopPointReached()
{
    postAnalytic();
    // With a loop count of 2, the first and second loop points return here and the third completes
    // the video, after three rounds. With 0, the first completes it.
    if (++currentLoopCount <= loopCount())
        return;
    currentLoopCount = 0;
    isFrameReady = false;
    isVideoComplete = true;
    // The output stays on until the message has been handled, so handlers still find the last
    // picture in place.
    compose<StateChanged>(this, VideoState::completed).onCompletion(*this, &KestoVideoPlayer::disableRenderer).post();
}

void KestoVideoPlayer::onError(const std::string& message)
{
    state = VideoState::paused;
    VLogger::error(LogCategory::video, "Video player error: {0}", message);
    report(VideoState::errored);
}

void KestoVideoPlayer::countViewingTime(std::string_view occasion)
{
    // Taking the start time out ends the count, so a stop after a pause adds nothing more: played
    // from 12 s and paused at 20 s, the video adds 8 seconds once.
    const std::optional<float> since = std::exchange(resumeTime, std::nullopt);
    if (!since || !assetModel->usageRecord)
        return;
    const float now = assetModel->currentTime;
    // A scrub backwards or a loop puts the video's time before the start of the viewing, which then counts nothing
    // rather than taking time off the record.
    const float viewed = std::max(now - *since, 0.0f);
    assetModel->usageRecord->addTime(viewed);
    VLogger::info(LogCategory::storage, "Usage Time Added on {3} (currentTime - resumeTime) {1} - {2} = {0}", viewed,
        now, *since, occasion);
}

void KestoVideoPlayer::postAnalytic()
{
    if (!playtimeAnalytic)
        return;
    playtimeAnalytic->properties.set(PName::contentPlayed, assetModel->currentTime.value());
    // The fraction is cut off, not rounded: 0.758 is posted as 75.
    playtimeAnalytic->properties.set(PName::contentPercent, int(assetModel->percentComplete * 100));
    Analytics::finish(std::move(playtimeAnalytic));
}

void KestoVideoPlayer::report(VideoState newState)
{
    post<StateChanged>(this, newState);
}

} // namespace Kesto::MVC
