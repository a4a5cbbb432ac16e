#pragma once

#include "playback/VideoBars.h"

namespace Kesto {
class AspectFitter;
class AssetPicture;
class LoadingRing;
} // namespace Kesto

namespace Kesto::MVC {

class HotspotModel;

/// A hotspot's video, as large as the screen allows, under bars that a tap on it brings and sends away. It claims the
/// picture only in phone mode: in VR the video belongs to the panel there, which also starts it.
class HotspotVideoPanel final : public Component {
public:
    static HotspotVideoPanel& build(Node& parent);

    VideoBars* bars = nullptr;
    /// In the bars, with which it leaves.
    Button* closeButton = nullptr;

    /// Starts the video.
    void show(const HotspotModel&);
    /// Sends the bars away, then cancels the video.
    void close(Completion onCanceled);
    void clear();

private:
    void update() override;
    void handleStateChanged(Notify::StateChanged&);

    AssetPicture* cover = nullptr;
    Image* videoImage = nullptr;
    AspectFitter* frame = nullptr;
    LoadingRing* ring = nullptr;

    Handle<KestoVideoPlayer> player;
    /// Owns what follows the player and the view mode, until the panel closes.
    Owner showing;
};

} // namespace Kesto::MVC
