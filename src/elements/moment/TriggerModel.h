#pragma once

#include "elements/InteractiveElementModel.h"

#include <memory>

namespace QKContent {
class Hotspot;
}

namespace Kesto {
class AssetIdentifier;
}

namespace Kesto::MVC {

class VideoAssetModel;

/// A 360 moment: a hotspot whose video plays all around the visitor.
class TriggerModel final : public InteractiveElementModel {
public:
    /// In seconds.
    static constexpr float previewDuration = 10;
    static constexpr float distanceFromViewer = 10;

    /// Whether it has both a video and a place.
    static bool canShow(const QKContent::Hotspot&);

    /// Only for a hotspot that it `canShow`.
    explicit TriggerModel(const QKContent::Hotspot&);

    /// Below the stop's node: over the area that the hotspot's points outline.
    Vec3 coordinates;
    /// The stop's own picture, for the glass to mirror. It may be missing.
    std::shared_ptr<AssetIdentifier> scenePanoramaAssetIdentifier;
    /// What the sphere shows while it plays no preview. It may be missing.
    std::shared_ptr<AssetIdentifier> coverImageAssetIdentifier;

    std::shared_ptr<VideoAssetModel> panoramaVideoAssetModel;
    /// The same video at its lowest quality, for the preview.
    std::shared_ptr<VideoAssetModel> triggerSphereVideoAssetModel;
};

} // namespace Kesto::MVC
