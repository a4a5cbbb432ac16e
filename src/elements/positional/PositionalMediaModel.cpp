/*
 * Turns a content item into the data that the controller and the view share: points, flags, and
 * the assets for the picture and the film. The type of the main medium decides which assets are
 * set, and from then on the presence of `videoAssetModel` is what marks a video.
 */
#include "elements/positional/PositionalMediaModel.h"

#include "content/Stop.h"
#include "playback/KestoVideoPlayer.h"
#include "playback/VideoAssetModel.h"

namespace Kesto::MVC {

bool PositionalMediaModel::canShow(const QKContent::PositionalMediaItem& item)
{
    // Two or three points give neither a centre nor four corners. More than four are accepted, and
    // the view uses the first four.
    return item.pointLocations.size() == 1 || item.pointLocations.size() >= 4;
}

PositionalMediaModel::PositionalMediaModel(const QKContent::PositionalMediaItem& item, int rank)
    : InteractiveElementModel(item)
    , rank(rank)
    , stopId(item.positionalMedia.stop.id)
    , fadeEdges(item.fadeEdges)
    , autoplay(item.autoplay)
    , customVideoUI(item.customVideoUI)
{
    for (const auto& point : item.pointLocations)
        cornerVertices.emplace_back(point.x, point.y, point.z);

    if (item.mainMediaItem->type != QKContent::MediaType::video) {
        photoAssetIdentifier = bestAssetOf(item.mainMediaItem);
        return;
    }
    photoAssetIdentifier = bestAssetOf(item.coverMediaItem);
    videoAssetModel = VideoAssetModel::forFlatVideo(bestAssetOf(item.mainMediaItem), item.mainMediaItem->usageRecord);
    videoAssetModel->hasSpatialAudio = true;
}

bool PositionalMediaModel::isPlaying() const
{
    return videoPlayer && videoPlayer->isPlaying();
}

} // namespace Kesto::MVC
