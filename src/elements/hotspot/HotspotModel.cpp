/*
 * Settles in one constructor what a hotspot's icon and detail screen need from its content: an
 * item for each medium, the leading medium and the assets to load. The asset initialisers read the
 * item pointers, so those fields must stay declared first.
 */
#include "elements/hotspot/HotspotModel.h"

#include "content/Hotspot.h"
#include "kernel/MathHelper.h"
#include "playback/VideoAssetModel.h"

#include <ranges>

namespace Kesto::MVC {

using QKContent::MediaItem;
using QKContent::MediaType;

namespace {

const MediaItem* lastItemOf(const QKContent::Hotspot& hotspot, MediaType type)
{
    // The last item of a type wins: of photo A, a video and photo B, the photo is B.
    for (const MediaItem* item : hotspot.mediaItems | std::views::reverse) {
        if (item->type == type)
            return item;
    }
    return nullptr;
}

MediaType leadingType(const QKContent::Hotspot& hotspot)
{
    // The order is the precedence: a video and a photo together count as video.
    for (const MediaType type : {MediaType::video, MediaType::photo, MediaType::audio, MediaType::panorama}) {
        if (lastItemOf(hotspot, type))
            return type;
    }
    return MediaType::undefined;
}

} // namespace

HotspotModel::HotspotModel(const QKContent::Hotspot& hotspot)
    : InteractiveElementModel(hotspot)
    , mediaType(leadingType(hotspot))
    , coordinates(MathHelper::averageSphericalToCartesian(hotspot.coordinates))
    , video(lastItemOf(hotspot, MediaType::video))
    , photo(lastItemOf(hotspot, MediaType::photo))
    , panorama(lastItemOf(hotspot, MediaType::panorama))
    , audio(hotspot.audio)
    , videoCoverAssetIdentifier(lowestAssetOf(hotspot.hotspotVideoCoverItem))
    , photoAssetIdentifier(bestAssetOf(photo))
    , panoramaAssetIdentifier(bestAssetOf(panorama))
{
    if (video)
        videoAssetModel = VideoAssetModel::forFlatVideo(bestAssetOf(video), video->usageRecord);
}

} // namespace Kesto::MVC
