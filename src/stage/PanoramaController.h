#pragma once

#include "bus/VideoMessages.h"
#include "presentation/Controller.h"
#include "stage/PanoramaView.h"

namespace Kesto {
struct AudioClip;
}

namespace Kesto::MVC {

/// Shows one stop: its panorama or its videos, its narration and its elements. While it is materialized it holds all
/// of them ready, but it presents nothing unless it is the current stop: from the `SceneDidChange` that reaches it
/// until the visitor sets out for another stop or leaves the location.
class PanoramaController final : public Controller<PanoramaModel, PanoramaView> {
public:
    std::string toString() const override;

    /// Given by the stage before `init`.
    std::shared_ptr<SceneInfo> sceneInfo;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void handlePrepareForSceneChange(Notify::PrepareForSceneChange&);
    void handleSceneDidChange(Notify::SceneDidChange&);
    void presentMainContent();
    static void uncoverView();
    void stopPresenting();

    void requestPlayers();
    void requestPlayer(const QKContent::MediaItem&, VideoType, Handle<KestoVideoPlayer>& player);
    void freePlayers();
    void playVideo(KestoVideoPlayer&);
    void handleVideoStateChanged(Notify::StateChanged&);
    void handleVideoEnd(KestoVideoPlayer&);

    void handleRequestUI(Notify::RequestUI&);
    void handleDismissUI(Notify::DismissUI&);
    /// Covers the view and then calls `swap`, unless another swap has begun or the stop was left meanwhile.
    void swapPanorama(std::function<void()> swap);

    void handleLanguageChange(LanguageName);
    void loadStopAudio();
    Routine waitForStopAudio();
    Routine playStopAudioOnceLoaded();
    void playStopAudio();

    bool isCurrent = false;
    bool isHotspotPanoActive = false;
    Owner panoramaSwap;

    Handle<KestoVideoPlayer> introVideoPlayer;
    Handle<KestoVideoPlayer> mainVideoPlayer;
    /// The player that reported Playing last, whoever's it is, until it ends.
    Handle<KestoVideoPlayer> currentPlayer;
    /// The view is to be uncovered when the video that was asked for shows, or ends without having shown.
    bool isAwaitingVideo = false;

    /// The narration in the current language, and its clip once that has loaded.
    const QKContent::MediaItem* audioMedia = nullptr;
    std::shared_ptr<AudioClip> stopAudioClip;
    Owner audioLoad;
    /// Owns whatever is waiting to start the narration.
    Owner audioStart;
};

} // namespace Kesto::MVC
