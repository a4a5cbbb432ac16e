/*
 * Lends video players from a pool and carries out what the bus asks of them. A request takes a
 * fitting spare or makes a new player, and freeing puts it back under the stored node, whose
 * children are the pool. Play and pause run as routines on the player itself, so that starting one
 * can stop the other. Lists of handles record which players are lent, active, or waiting for the
 * web overlay to close, while one further handle names the player that holds the on-screen
 * controls.
 */
#include "playback/VideoView.h"

#include "bus/FlowMessages.h"
#include "cache/AssetIdentifier.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/media/AudioSource.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

#include <algorithm>

namespace Kesto::MVC {

using namespace Notify;

namespace {

/// Long enough for the sound that was already mixed to have played.
constexpr float secondsBeforeVolumeReturns = 0.2f;

/// Goes over a copy and checks each handle, since whatever a player posts may change the list or free a player.
void forEach(std::vector<Handle<KestoVideoPlayer>> players, const std::function<void(KestoVideoPlayer&)>& visit)
{
    for (const auto& player : players) {
        if (player)
            visit(*player);
    }
}

} // namespace

void VideoView::buildTemplate()
{
    playingParent = &node().addChild("Playing");
    pausedParent = &node().addChild("Paused");
    storedParent = &node().addChild("Stored");
    storedParent->setActive(false);
}

template<typename Message>
void VideoView::addPlayerListener(std::function<void(KestoVideoPlayer&, Message&)> handler)
{
    addListener<Message>([handler](Message& note) {
        if (note.player)
            handler(*note.player, note);
    });
}

void VideoView::initSelf()
{
    addListener(&VideoView::handleRequestPlayer);
    addListener(&VideoView::handleSetRenderer);
    addListener(&VideoView::handleRequestUI);
    addListener(&VideoView::handleDismissUI);
    addListener<UserIntentAction>(&VideoView::handleUserIntentAction);
    addListener<SceneWillChange>(&VideoView::handleSceneWillChange);
    addListener<ExitLocation>(&VideoView::abandonMainVideo);

    addPlayerListener<FreePlayer>([this](auto& player, auto&) { freePlayer(player); });
    addPlayerListener<Play>([this](auto& player, auto& note) { play(player, note.fadeDuration); });
    addPlayerListener<Pause>([this](auto& player, auto& note) {
        // A fade still running would go on changing the volume against the new one, so it is
        // stopped first. This also ends a wait to restore the volume.
        player.stopAllRoutines();
        player.startRoutine(pauseRoutine(player, note.fadeDuration));
    });
    addPlayerListener<Scrub>([](auto& player, auto& note) { player.scrub(note.toPosition); });
    addPlayerListener<Mute>([](auto& player, auto& note) { player.mute(note.shouldMute); });
    addPlayerListener<StateChanged>([this](auto& player, auto& note) { handleStateChanged(player, note.videoState); });

    GlobalState& global = core().globalState;
    global.viewMode.addObserver(*this, [this] { forEach(activePlayers, &KestoVideoPlayer::refreshRenderer); });
    global.applicationRunState.addObserver(*this, [this](ApplicationRunState runState) {
        if (runState == ApplicationRunState::foreground)
            switchStreamsToFiles();
    });
}

void VideoView::dematerializeSelf()
{
    // The list is emptied before the first player is destroyed, so whatever that sets off finds no
    // lent players.
    forEach(std::exchange(allocatedPlayers, {}), &KestoVideoPlayer::destroy);
    activePlayers.clear();
    suspendedPlayers.clear();
}

void VideoView::handleRequestPlayer(RequestPlayer& note)
{
    VLogger::trace(LogCategory::ui, "Received a request for a video remote");
    KestoVideoPlayer& player = takePlayer(note.assetModel->hasSpatialAudio);
    player.init(note.assetModel, note.videoType);
    // For a spare this move is what takes it out of the pool, because `takePlayer` leaves it under
    // the stored node.
    player.node().setParent(*pausedParent);
    allocatedPlayers.emplace_back(player);
    note.player = player;
}

// A spare serves only an asset that wants its template: a stationary player would not put a positional video's sound
// on its plane, and a spatial one would put a stop's sound at some place in the scene.
KestoVideoPlayer& VideoView::takePlayer(bool hasSpatialAudio)
{
    for (const auto& stored : storedParent->children()) {
        auto& spare = *stored->get<KestoVideoPlayer>();
        if (spare.audioSource.isSpatial == hasSpatialAudio)
            return spare;
    }
    const std::string path = KestoVideoPlayer::templatePath(hasSpatialAudio);
    auto* made = engine().resources.instantiate(path, *pausedParent).get<KestoVideoPlayer>();
    if (!made)
        throw KestoException("Couldn't create video player");
    return *made;
}

void VideoView::freePlayer(KestoVideoPlayer& player)
{
    // Has to happen for the main player before it is stored, or the next video that needs controls
    // would collide with a spare.
    if (mainPlayer == &player)
        releaseControls();
    // An entry left in the active or suspended list would let a scene change pause a stored
    // player, or a closing overlay start it.
    for (Players* players : {&allocatedPlayers, &activePlayers, &suspendedPlayers})
        std::erase(*players, &player);
    player.prepareForStorage();
    player.node().setParent(*storedParent);
}

void VideoView::handleSetRenderer(SetRenderer& note)
{
    switch (note.type) {
    case RenderType::flat2D:
        // Players follow the screen that shows them, so that none keeps drawing for one that has closed. While
        // there is no screen, only players without any target take the next.
        forEach(allocatedPlayers, [&](KestoVideoPlayer& player) {
            // With texture A current and B arriving, players on A move to B and a player on some
            // other texture keeps it. With none current, a player without a 2D target takes B
            // unless it already has a 3D renderer.
            if (player.renderer2D != flat2DRenderer || (!flat2DRenderer && player.renderer3D))
                return;
            player.renderer2D = note.renderTexture;
            player.refreshRenderer();
        });
        // Replaced only after the loop, which needs the outgoing texture to tell which players
        // follow the screen.
        flat2DRenderer = note.renderTexture;
        break;
    case RenderType::flat3D:
        // The 3D renderers are only remembered here. A player without one picks it up when it is
        // next played.
        flat3DRenderer = note.renderer;
        break;
    case RenderType::panoramic3D:
        pano3DRenderer = note.renderer;
        break;
    case RenderType::undefined:
        break;
    }
}

void VideoView::play(KestoVideoPlayer& player, float fadeDuration)
{
    // Comes first because it throws while another video holds the controls, and by then neither
    // the targets nor the routines of this player have been touched.
    if (player.needsUI())
        claimControls(player);
    if (!player.renderer2D)
        player.renderer2D = flat2DRenderer;
    if (!player.renderer3D) {
        // A panoramic video falls back to the flat renderer while no sphere has been set.
        const bool onSphere = player.assetModel->requiresPanoramicPlayback && pano3DRenderer;
        player.renderer3D = onSphere ? pano3DRenderer : flat3DRenderer;
    }
    player.stopAllRoutines();
    player.startRoutine(playRoutine(player, fadeDuration));
}

Routine VideoView::playRoutine(KestoVideoPlayer& player, float fadeDuration)
{
    setActive(player, true);
    player.play();
    if (fadeDuration == 0)
        player.volume = 1;
    // The fade goes on from the present volume, so playing again halfway through a fade-out makes
    // no jump. With a fade of 2 seconds and frames of 0.1, each step adds 0.05, and a start at 0.4
    // reaches 1 after about 12 frames.
    while (fadeDuration > 0 && player.volume < 1) {
        player.volume = std::min(player.volume + engine().time.delta / fadeDuration, 1.0f);
        co_await nextFrame();
    }
}

Routine VideoView::pauseRoutine(KestoVideoPlayer& player, float fadeDuration)
{
    const float startVolume = player.volume;
    while (fadeDuration > 0 && player.volume > 0) {
        // Scaling the step by the starting volume makes the fade last its full duration however
        // loud it began: from 0.5 over 1 second, frames of 0.1 take off 0.05 each, which is about
        // 10 frames.
        player.volume = std::max(player.volume - startVolume * engine().time.delta / fadeDuration, 0.0f);
        co_await nextFrame();
    }
    setActive(player, false);
    // Pausing or the wait after it may see the player freed or destroyed, which a plain reference
    // can't tell. The volume is restored so that a later resume without a fade is heard.
    const Handle<KestoVideoPlayer> loan = player;
    player.pause();
    co_await seconds(secondsBeforeVolumeReturns);
    if (loan)
        player.volume = startVolume;
}

void VideoView::setActive(KestoVideoPlayer& player, bool active)
{
    // Erasing first keeps one entry for each player, even when one that is already active is
    // played again.
    std::erase(activePlayers, &player);
    if (active)
        activePlayers.emplace_back(player);
    player.node().setParent(active ? *playingParent : *pausedParent);
}

// Playing and paused only move the node. The active list stays as it is, so a player paused by the
// web overlay or a scene change is still found there.
void VideoView::handleStateChanged(KestoVideoPlayer& player, VideoState videoState)
{
    if (videoState == VideoState::playing)
        player.node().setParent(*playingParent);
    else if (videoState == VideoState::paused)
        player.node().setParent(*pausedParent);
    else if (isFinal(videoState))
        stop(player);
}

void VideoView::stop(KestoVideoPlayer& player)
{
    player.stop();
    setActive(player, false);
    // Otherwise closing the web overlay would start a video that has been stopped in the meantime.
    std::erase(suspendedPlayers, &player);
    if (mainPlayer == &player)
        releaseControls();
}

void VideoView::claimControls(KestoVideoPlayer& player)
{
    // The main player may be played again after a pause without asking for its controls a second
    // time.
    if (mainPlayer == &player)
        return;
    if (mainPlayer)
        throw KestoException("Player needs UI collision: {0}", player.node().name);
    mainPlayer = player;
    const auto controls = std::make_shared<VideoUIModel>(player);
    post<RequestUI>(UIType::videoPlayer, controls, true, Cadence::instant, ScreenOrientation::landscapeLeft);
}

void VideoView::releaseControls()
{
    // Cleared before the post, so that whatever the dismissal sets off finds the controls free.
    mainPlayer = nullptr;
    post<DismissUI>(UIType::videoPlayer, Cadence::instant);
}

void VideoView::handleUserIntentAction()
{
    // Goes over the bus instead of calling `stop`, so that other listeners hear of the change as
    // well as `handleStateChanged`.
    if (mainPlayer)
        post<StateChanged>(mainPlayer, VideoState::canceled);
}

void VideoView::handleSceneWillChange()
{
    // Forgotten first, so that an overlay closing later doesn't resume a video from the scene
    // being left.
    suspendedPlayers.clear();
    forEach(activePlayers, &KestoVideoPlayer::pause);
    abandonMainVideo();
}

void VideoView::abandonMainVideo()
{
    if (!mainPlayer)
        return;
    // Fetched before `stop`, which releases the controls and so leaves `mainPlayer` empty.
    const auto video = mainPlayer->assetModel;
    stop(*mainPlayer);
    video->resetState();
}

void VideoView::handleRequestUI(RequestUI& note)
{
    if (note.type != UIType::web2DOverlay)
        return;
    forEach(activePlayers, [this](KestoVideoPlayer& player) {
        // A player that was already paused isn't noted, and so stays paused when the overlay
        // closes.
        if (!player.isPlaying())
            return;
        suspendedPlayers.emplace_back(player);
        player.pause();
    });
}

void VideoView::handleDismissUI(DismissUI& note)
{
    if (note.type != UIType::web2DOverlay)
        return;
    // The list is emptied before any player resumes, so one closing of the overlay uses up each
    // entry. Players go on without a fade, at the volume they have.
    forEach(std::exchange(suspendedPlayers, {}), [this](KestoVideoPlayer& player) {
        setActive(player, true);
        player.play();
    });
}

void VideoView::switchStreamsToFiles()
{
    forEach(allocatedPlayers, [](KestoVideoPlayer& player) {
        // The prefix matches https as well. A player is left alone if it already uses another kind
        // of URL or if its asset has no storage.
        if (!player.enginePlayer.url().starts_with("http") || !player.assetModel->assetIdentifier->hasStorage())
            return;
        // Paused first, so that the controls of a video that was playing offer to go on.
        const Handle<KestoVideoPlayer> loan = player;
        if (player.isPlaying())
            player.pause();
        // Pausing may have led a listener to free the player, so the handle is checked before it
        // is touched again.
        if (!loan)
            return;
        player.stop();
        player.enginePlayer.setUrl(player.assetModel->urlString());
    });
}

} // namespace Kesto::MVC
