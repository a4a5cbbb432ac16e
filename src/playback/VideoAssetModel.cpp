/*
 * Prepares the display options for each use of a video and derives its times from the frame, the
 * count and the rate. A new count sets the total time; a new frame sets the current time, which in
 * turn sets the progress and, when the whole second changes, the texts. The rate has to be written
 * before the other two, because its own observer recomputes nothing.
 */
#include "playback/VideoAssetModel.h"

#include "cache/AssetIdentifier.h"
#include "kernel/PrimitiveExtensions.h"
#include "kernel/VLogger.h"

#include <algorithm>
#include <cmath>

namespace Kesto::MVC {

namespace {

// A divisor of 0 means that the rate or the length is not known yet; the result is then 0 instead
// of infinity or NaN.
float quotientOrZero(float dividend, float divisor)
{
    return divisor > 0 ? dividend / divisor : 0;
}

} // namespace

std::shared_ptr<VideoAssetModel> VideoAssetModel::forStop(std::shared_ptr<AssetIdentifier> asset)
{
    auto video = std::make_shared<VideoAssetModel>(std::move(asset));
    video->needsUI = video->hidesSceneContent = video->requiresPanoramicPlayback = true;
    video->exitText = "Skip";
    return video;
}

std::shared_ptr<VideoAssetModel> VideoAssetModel::forMoment(std::shared_ptr<AssetIdentifier> asset, Usage* usage)
{
    auto video = forStop(std::move(asset));
    video->showBackButton = true;
    video->exitText = "Back";
    video->usageRecord = usage;
    return video;
}

std::shared_ptr<VideoAssetModel> VideoAssetModel::forPreview(std::shared_ptr<AssetIdentifier> asset)
{
    // The flags keep their defaults, so a preview has no controls, hides nothing and is not forced
    // to play as a panorama.
    return std::make_shared<VideoAssetModel>(std::move(asset));
}

std::shared_ptr<VideoAssetModel> VideoAssetModel::forFlatVideo(std::shared_ptr<AssetIdentifier> asset, Usage* usage)
{
    auto video = std::make_shared<VideoAssetModel>(std::move(asset));
    video->showBackButton = true;
    video->usageRecord = usage;
    return video;
}

VideoAssetModel::VideoAssetModel(std::shared_ptr<AssetIdentifier> asset)
    : assetIdentifier(std::move(asset))
    , currentTimeString(timeString(0))
    , totalTimeString(timeString(0))
    , remainingTimeString(timeString(0))
{
    frameRate.addObserver(
        *this, [](float rate) { VLogger::trace(LogCategory::video, "Setting video frame rate: {0}", rate); });
    frameCount.addObserver(*this, [this] { deriveTotalTime(); });
    // Frame 50 at 25 frames per second is 2 s.
    currentFrame.addObserver(*this, [this] { currentTime = quotientOrZero(float(currentFrame), frameRate); });
    currentTime.addObserver(*this, [this](float previous, float time) { deriveProgress(previous, time); });
}

std::string VideoAssetModel::urlString() const
{
    return assetIdentifier ? assetIdentifier->assetUrl().value_or("") : "";
}

void VideoAssetModel::deriveTotalTime()
{
    totalTime = quotientOrZero(float(frameCount), frameRate);
    totalTimeString = timeString(totalTime);
    // Known as soon as the length is: waiting for the first whole second would show no time left at the start.
    remainingTimeString = timeString(totalTime - currentTime);
    VLogger::trace(LogCategory::video, "Setting video frame count: {0}", frameCount.value());
    VLogger::trace(LogCategory::video, "Setting Video Total Time: {0}", totalTimeString.value());
}

void VideoAssetModel::deriveProgress(float previousTime, float time)
{
    // This is set before the texts, since an observer of `currentTimeString` may read it, as the
    // video bars do. The limit keeps a time past the total at 1.
    percentComplete = std::min(quotientOrZero(time, totalTime), 1.0f);
    // From 3.2 to 3.9 the texts stay; from 3.9 to 4.0 they change. Testing for a difference, not
    // an increase, also catches a seek backwards.
    if (std::floor(previousTime) == std::floor(time))
        return;
    currentTimeString = timeString(time);
    remainingTimeString = timeString(totalTime - time);
    VLogger::trace(LogCategory::video, "Video playing: {0} / {1}", currentTimeString.value(), totalTimeString.value());
}

} // namespace Kesto::MVC
