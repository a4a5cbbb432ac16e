/*
 * Turns taps on video controls into messages for the player; once `player` is empty, `togglePlay`
 * posts nothing, because `isOver` is then true, and `toggleMute` just flips the asset's flag.
 */
#include "playback/VideoUIModel.h"

namespace Kesto::MVC {

using namespace Notify;

VideoUIModel::VideoUIModel(KestoVideoPlayer& controlled)
    : player(controlled)
    , asset(controlled.assetModel)
{
}

void VideoUIModel::togglePlay() const
{
    if (isPlaying())
        post<Pause>(player, 0.0f);
    else if (!isOver())
        post<Play>(player, 0.0f);
}

void VideoUIModel::toggleMute() const
{
    asset->isMuted = !asset->isMuted;
    if (player)
        post<Mute>(player, asset->isMuted);
}

bool VideoUIModel::isOver() const
{
    return !player || (asset->needsUI && isFinal(videoState));
}

} // namespace Kesto::MVC
