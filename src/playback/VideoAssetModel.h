#pragma once

#include "kernel/Observable.h"

#include <cstdint>

namespace Kesto {
class AssetIdentifier;
class Usage;
} // namespace Kesto

namespace Kesto::MVC {

/// What a video is and how far it has played, shared by whoever shows it, its player and the controls. The player
/// writes the frame, the count and the rate, and the rest follows from those; what is not known yet is 0.
class VideoAssetModel final : public Owner {
public:
    /// A stop's intro or main video.
    static std::shared_ptr<VideoAssetModel> forStop(std::shared_ptr<AssetIdentifier>);
    /// A 360 moment's video, all around the visitor.
    static std::shared_ptr<VideoAssetModel> forMoment(std::shared_ptr<AssetIdentifier>, Usage*);
    /// The same video within the moment's sphere.
    static std::shared_ptr<VideoAssetModel> forPreview(std::shared_ptr<AssetIdentifier>);
    /// A hotspot's or a positional medium's video.
    static std::shared_ptr<VideoAssetModel> forFlatVideo(std::shared_ptr<AssetIdentifier>, Usage*);

    explicit VideoAssetModel(std::shared_ptr<AssetIdentifier>);

    /// The cache file once it is there, else the network address; empty for a video that is nowhere.
    std::string urlString() const;
    bool isFinished() const { return frameCount == currentFrame + 1; }
    /// The next start is from the beginning.
    void resetState() { currentFrame = 0; }

    const std::shared_ptr<AssetIdentifier> assetIdentifier;
    /// Receives the viewing time; may be none.
    Usage* usageRecord = nullptr;
    std::string title;
    std::string exitText = "Exit";
    /// Whether it plays with the video controls, which one video at a time may have.
    bool needsUI = false;
    bool showBackButton = false;
    bool hidesSceneContent = false;
    bool requiresPanoramicPlayback = false;
    /// Set before the player is requested.
    bool hasSpatialAudio = false;
    /// How often it starts again before it completes.
    int loopCount = 0;
    /// The video is silent while this is set, whatever its player's volume.
    bool isMuted = false;

    Observable<std::uint32_t> currentFrame;
    Observable<std::uint32_t> frameCount;
    Observable<float> frameRate;
    /// From 0 to 1.
    Observable<float> percentComplete;
    /// In seconds.
    Observable<float> currentTime;
    Observable<float> totalTime;
    /// These change once a second.
    Observable<std::string> currentTimeString;
    Observable<std::string> totalTimeString;
    Observable<std::string> remainingTimeString;

private:
    void deriveTotalTime();
    void deriveProgress(float previousTime, float time);
};

} // namespace Kesto::MVC
