/*
 * Picks out of a hotspot what a 360 moment needs: its place, its pictures and its video. One media
 * item supplies both video models, the film with its best asset and the preview with its lowest.
 * The constructor uses the video without a test, so canShow() has to come first.
 */
#include "elements/moment/TriggerModel.h"

#include "content/Stop.h"
#include "kernel/MathHelper.h"
#include "playback/VideoAssetModel.h"

#include <algorithm>

namespace Kesto::MVC {

using QKContent::MediaItem;
using QKContent::MediaType;

namespace {

// The first video counts if there are several; null if there is none.
const MediaItem* videoOf(const QKContent::Hotspot& hotspot)
{
    const auto found = std::ranges::find(hotspot.mediaItems, MediaType::video, &MediaItem::type);
    return found == hotspot.mediaItems.end() ? nullptr : *found;
}

// Reads `mainMedia` without a test, so the stop must have one.
const MediaItem* pictureOf(const QKContent::Stop& stop)
{
    // A stop that shows a film reflects its associated panorama: the film's own file gives no picture to load.
    return stop.mainMedia->type == MediaType::video ? stop.associatedPano : stop.mainMedia;
}

} // namespace

bool TriggerModel::canShow(const QKContent::Hotspot& hotspot)
{
    return videoOf(hotspot) && !hotspot.coordinates.empty();
}

TriggerModel::TriggerModel(const QKContent::Hotspot& hotspot)
    : InteractiveElementModel(hotspot)
    , coordinates(MathHelper::getCoordinateRecord(hotspot.coordinates, distanceFromViewer))
    , scenePanoramaAssetIdentifier(lowestAssetOf(pictureOf(hotspot.hotspots.stop)))
    , coverImageAssetIdentifier(lowestAssetOf(hotspot.triggerCoverItem))
{
    const MediaItem* video = videoOf(hotspot);
    // Only the film's model gets the video's usage record, so a preview has none to count on.
    panoramaVideoAssetModel = VideoAssetModel::forMoment(bestAssetOf(video), video->usageRecord);
    panoramaVideoAssetModel->title = title;
    triggerSphereVideoAssetModel = VideoAssetModel::forPreview(lowestAssetOf(video));
}

} // namespace Kesto::MVC
