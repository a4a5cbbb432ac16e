/*
 * Gets a stop's video players and plays the intro, then the main video, then moves on. The
 * requests fill two handles, either of which may stay empty. playVideo asks for a start,
 * handleVideoStateChanged hears what came of it, and handleVideoEnd chooses what follows.
 * isAwaitingVideo links the first two, so that the view is uncovered once for each start.
 */
#include "content/SceneInfo.h"
#include "core/Cadence.h"
#include "engine/render/MeshRenderer.h"
#include "playback/KestoVideoPlayer.h"
#include "stage/PanoramaController.h"

namespace Kesto::MVC {

using namespace Notify;

void PanoramaController::requestPlayers()
{
    if (model->stop.introMedia)
        requestPlayer(*model->stop.introMedia, VideoType::intro, introVideoPlayer);
    if (model->isVideo())
        requestPlayer(*model->stop.mainMedia, VideoType::scene, mainVideoPlayer);
}

void PanoramaController::requestPlayer(
    const QKContent::MediaItem& video, VideoType type, Handle<KestoVideoPlayer>& player)
{
    // `player` refers to one of the controller's members, not to a local, so it can still be
    // written when the answer comes later.
    const auto keep = [this, &player](RequestPlayer& answer) {
        player = answer.player;
        if (player)
            player->renderer3D = view().backgroundRenderer;
    };
    compose<RequestPlayer>(VideoAssetModel::forStop(bestAssetOf(&video)), type).onCompletion(*this, keep).post();
}

void PanoramaController::freePlayers()
{
    for (Handle<KestoVideoPlayer>* player : {&introVideoPlayer, &mainVideoPlayer}) {
        // The handle is already empty when the message goes out, so a state change set off by it
        // no longer counts as coming from this stop's own player.
        if (*player)
            post<FreePlayer>(std::exchange(*player, nullptr));
    }
}

void PanoramaController::playVideo(KestoVideoPlayer& player)
{
    isAwaitingVideo = true;
    post<Play>(player, Cadence::instant);
}

void PanoramaController::handleVideoStateChanged(StateChanged& note)
{
    if (!note.player)
        return;
    const bool hasEnded = isFinal(note.videoState);
    // Noted for all players and before the test of isCurrent, because playStopAudio relies on it
    // to know whether a video is playing.
    if (note.videoState == VideoState::playing)
        currentPlayer = note.player;
    else if (!hasEnded)
        return;
    else if (currentPlayer == note.player)
        currentPlayer = nullptr;

    const bool isOwn = note.player == introVideoPlayer || note.player == mainVideoPlayer;
    // Also while the visitor is on the way out, or the next visit would start at the last frame.
    if (isOwn && hasEnded)
        note.player->assetModel->resetState();
    if (!isCurrent)
        return;
    if (!isOwn) {
        // A 360 moment has borrowed the sphere, and would leave its last frame there.
        if (hasEnded && note.player->renderer3D == view().backgroundRenderer)
            view().setMainTexture();
        return;
    }
    if (std::exchange(isAwaitingVideo, false))
        uncoverView();
    if (hasEnded)
        handleVideoEnd(*note.player);
}

void PanoramaController::handleVideoEnd(KestoVideoPlayer& player)
{
    view().setMainTexture();
    // With both videos the order is intro, main, next scene. With an intro alone, or a main video
    // at the last scene, presentMainContent takes over and posts MainContentPresented itself; on
    // the way to a next scene it is posted here.
    if (introVideoPlayer == &player && mainVideoPlayer)
        playVideo(*mainVideoPlayer);
    else if (mainVideoPlayer == &player && sceneInfo->hasNext())
        compose<MainContentPresented>().append<NavigateToScene>(NavigateToScene::Mode::next).post();
    else
        presentMainContent();
}

} // namespace Kesto::MVC
