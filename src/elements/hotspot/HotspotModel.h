#pragma once

#include "content/MediaType.h"
#include "elements/InteractiveElementModel.h"

#include <memory>

namespace QKContent {
class Hotspot;
class MediaItem;
} // namespace QKContent

namespace Kesto {
class AssetIdentifier;
}

namespace Kesto::MVC {

class KestoVideoPlayer;
class VideoAssetModel;
class VideoUIModel;

/// One hotspot, shared by its icon in the scene and by the detail screen that a click opens.
class HotspotModel final : public InteractiveElementModel {
public:
    explicit HotspotModel(const QKContent::Hotspot&);

    /// Undefined for a hotspot of text alone.
    QKContent::MediaType mediaType = QKContent::MediaType::undefined;
    /// Below the stop's node.
    Vec3 coordinates;

    // Any of the items and assets may be missing, the cover of a video too.
    const QKContent::MediaItem* video = nullptr;
    const QKContent::MediaItem* photo = nullptr;
    const QKContent::MediaItem* panorama = nullptr;
    /// The content carries it, and nothing plays it.
    const QKContent::MediaItem* audio = nullptr;
    std::shared_ptr<AssetIdentifier> videoCoverAssetIdentifier;
    std::shared_ptr<AssetIdentifier> photoAssetIdentifier;
    std::shared_ptr<AssetIdentifier> panoramaAssetIdentifier;

    std::shared_ptr<VideoAssetModel> videoAssetModel;
    /// These two are there from the player's delivery until the stop is unloaded.
    Handle<KestoVideoPlayer> videoPlayer;
    std::shared_ptr<VideoUIModel> videoUIModel;
};

} // namespace Kesto::MVC
