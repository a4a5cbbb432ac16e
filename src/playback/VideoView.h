#pragma once

#include "bus/UIMessages.h"
#include "playback/VideoUIModel.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

class VideoModel final : public Model {};

/// Lends out the video players and drives them as the bus asks: their targets, the fades of their sound, and the
/// controls of the one main video. A message about a player that has been freed does nothing.
class VideoView final : public View<VideoModel> {
public:
    void buildTemplate();

private:
    using Players = std::vector<Handle<KestoVideoPlayer>>;

    void initSelf() override;
    void dematerializeSelf() override;

    /// Listens to a message that is about one player.
    template<typename Message>
    void addPlayerListener(std::function<void(KestoVideoPlayer&, Message&)>);

    void handleRequestPlayer(Notify::RequestPlayer&);
    void handleSetRenderer(Notify::SetRenderer&);
    void handleRequestUI(Notify::RequestUI&);
    void handleDismissUI(Notify::DismissUI&);
    void handleUserIntentAction();
    void handleSceneWillChange();
    void handleStateChanged(KestoVideoPlayer&, Notify::VideoState);

    KestoVideoPlayer& takePlayer(bool hasSpatialAudio);
    void freePlayer(KestoVideoPlayer&);
    void play(KestoVideoPlayer&, float fadeDuration);
    Routine playRoutine(KestoVideoPlayer&, float fadeDuration);
    Routine pauseRoutine(KestoVideoPlayer&, float fadeDuration);
    void setActive(KestoVideoPlayer&, bool);
    void stop(KestoVideoPlayer&);

    void claimControls(KestoVideoPlayer&);
    void releaseControls();
    void abandonMainVideo();
    void switchStreamsToFiles();

    Players allocatedPlayers;
    /// Playing or fading out, or paused only by a scene change or the web overlay.
    Players activePlayers;
    /// To go on when the web overlay closes.
    Players suspendedPlayers;
    Handle<KestoVideoPlayer> mainPlayer;

    Node* playingParent = nullptr;
    Node* pausedParent = nullptr;
    /// Its children are the pool.
    Node* storedParent = nullptr;

    Handle<MeshRenderer> pano3DRenderer;
    Handle<MeshRenderer> flat3DRenderer;
    std::shared_ptr<Texture> flat2DRenderer;
};

class VideoController final : public Controller<VideoModel, VideoView> {};

} // namespace Kesto::MVC
