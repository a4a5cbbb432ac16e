#pragma once

#include "bus/Bus.h"
#include "bus/VideoState.h"
#include "bus/VideoType.h"

namespace Kesto {
class MeshRenderer;
class Texture;
} // namespace Kesto

namespace Kesto::MVC {
class KestoVideoPlayer;
class VideoAssetModel;
} // namespace Kesto::MVC

// Borrowing and driving the pooled video players. Durations are seconds.
namespace Kesto::Notify::inline Video {

struct RequestPlayer : Notification {
    std::shared_ptr<MVC::VideoAssetModel> assetModel;
    MVC::VideoType videoType = MVC::VideoType::undefined;
    /// Filled by the video view; read it in a completion.
    Handle<MVC::KestoVideoPlayer> player;
};

struct FreePlayer : Notification {
    Handle<MVC::KestoVideoPlayer> player;
};

enum class RenderType { undefined, flat2D, flat3D, panoramic3D };

/// Where videos of one kind are drawn from now on: on a surface of the scene or, for `flat2D`, into a texture.
struct SetRenderer : Notification {
    RenderType type = RenderType::undefined;
    Handle<MeshRenderer> renderer;
    std::shared_ptr<Texture> renderTexture;
};

struct StateChanged : Notification {
    Handle<MVC::KestoVideoPlayer> player;
    VideoState videoState = VideoState::undefined;

    std::string_view detail() const { return nameOf(videoState); }
    void onComposed() const;
};

struct Play : Notification {
    Handle<MVC::KestoVideoPlayer> player;
    /// Of the sound.
    float fadeDuration = 0;
};

struct Pause : Notification {
    Handle<MVC::KestoVideoPlayer> player;
    /// Of the sound, before the picture stops.
    float fadeDuration = 0;
};

struct Scrub : Notification {
    Handle<MVC::KestoVideoPlayer> player;
    float toPosition = 0;
};

struct Mute : Notification {
    Handle<MVC::KestoVideoPlayer> player;
    bool shouldMute = false;

    AnalyticsRecord getAnalyticsEntry() const;
};

} // namespace Kesto::Notify::inline Video
