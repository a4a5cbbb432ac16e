#pragma once

#include "playback/KestoVideoPlayer.h"
#include "presentation/Model.h"

namespace Kesto::MVC {

/// The model of any video controls, on the phone or in VR. Controls take a while to leave, so `player` may be empty
/// while they still show; `asset` and the operations here are safe throughout.
class VideoUIModel final : public Model {
public:
    /// Seconds without a touch after which a playing video's controls hide.
    static constexpr float interactionTimeout = 3;

    explicit VideoUIModel(KestoVideoPlayer&);

    bool isPlaying() const { return player && player->isPlaying(); }
    /// Posts `Pause` or `Play`. A video that has ended and is losing its controls does not start again.
    void togglePlay() const;
    /// Flips the asset's `isMuted` and posts `Mute`.
    void toggleMute() const;
    /// Whether the video has ended for good: one with controls of its own is not replayed from them.
    bool isOver() const;

    const Handle<KestoVideoPlayer> player;
    const std::shared_ptr<VideoAssetModel> asset;
    /// The last state that the player reported.
    Notify::VideoState videoState = Notify::VideoState::undefined;
    /// The bars are shown, or sliding in.
    bool isShowing = false;
    /// As the last `ChangePanMode` said: false while a control, such as the scrubber, has the finger.
    bool isPanning = true;
    /// From a tap on skip until the video has been cancelled.
    bool isSkipping = false;

    /// In seconds of engine time.
    double lastInteractionTime = 0;
    double lastTapTime = 0;
    double lastCompleteTapTime = 0;
    /// In pixels.
    Vec2 lastTapPoint;
};

} // namespace Kesto::MVC
