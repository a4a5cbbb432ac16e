#pragma once

#include "elements/InteractiveElementModel.h"

#include <memory>
#include <vector>

namespace QKContent {
class PositionalMediaItem;
}

namespace Kesto {
class AssetIdentifier;
}

namespace Kesto::MVC {

class KestoVideoPlayer;
class VideoAssetModel;

/// A photo or a video that stands in the scene as a plane.
class PositionalMediaModel final : public InteractiveElementModel {
public:
    /// Whether its points make a plane: one for the centre, or four corners.
    static bool canShow(const QKContent::PositionalMediaItem&);

    /// Only for an item that it `canShow`.
    PositionalMediaModel(const QKContent::PositionalMediaItem&, int rank);

    bool isVideoType() const { return videoAssetModel != nullptr; }
    bool isSinglePoint() const { return cornerVertices.size() == 1; }
    bool isPlaying() const;

    /// Its place among the stop's media; a later one lies nearer.
    const int rank;
    const int stopId;
    /// An action zone: it melts into the panorama.
    const bool fadeEdges;
    const bool autoplay;
    /// No icons: a tap or the gaze plays and pauses it.
    const bool customVideoUI;
    /// On the content's axes.
    std::vector<Vec3> cornerVertices;

    /// The photo, or the video's cover if it has one.
    std::shared_ptr<AssetIdentifier> photoAssetIdentifier;
    std::shared_ptr<VideoAssetModel> videoAssetModel;
    /// From its delivery until the stop is unloaded.
    Handle<KestoVideoPlayer> videoPlayer;
};

} // namespace Kesto::MVC
