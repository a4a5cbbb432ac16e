#pragma once

#include "bus/VideoMessages.h"
#include "engine/Math.h"
#include "engine/media/VideoPlayer.h"
#include "playback/VideoAssetModel.h"

namespace Kesto {
class Resources;
}

namespace Kesto::Analytics {
class Entry;
}

namespace Kesto::MVC {

/// Whether a video is over, for whichever reason.
constexpr bool isFinal(Notify::VideoState state)
{
    using enum Notify::VideoState;
    return state == completed || state == canceled || state == errored;
}

/// Plays one video: keeps its asset model up to date, posts `StateChanged`, and counts the viewing. It is borrowed with
/// `RequestPlayer` and kept in a Handle, which `FreePlayer` empties for good even though the player serves again.
///
/// The trap: a message can outlive the loan, so check its `player` first. Two empty handles are equal.
class KestoVideoPlayer final : public Component {
public:
    static std::string templatePath(bool hasSpatialAudio);
    static void registerTemplates(Resources&);

    KestoVideoPlayer(VideoPlayer&, AudioSource&);
    ~KestoVideoPlayer() override;

    void init(std::shared_ptr<VideoAssetModel>, VideoType);
    /// Ends the loan: every handle, routine and callback of this player. An unfinished viewing is not reported.
    void prepareForStorage();
    void destroy();

    void play();
    void pause();
    /// The next `play` goes on at the asset model's frame.
    void stop();
    void rewind();
    /// From 0 to 1.
    void scrub(float toPosition);
    double time() const { return enginePlayer.time(); }
    void setTime(double seconds) { enginePlayer.setTime(seconds); }

    void mute(bool isMuted);
    /// Linear; it takes the place of an earlier fade.
    void fadeAudio(float toVolume, float duration, Completion onComplete = {});
    void setWorldPosition(Vec3);

    /// Reports Playing, and draws into the target that suits the view mode.
    void enableRenderer();
    void disableRenderer();
    /// After a change of the targets or of the view mode; a player that is not drawing stays so.
    void refreshRenderer();

    /// Also while it waits for data.
    bool isPlaying() const { return enginePlayer.isPlaying(); }
    bool hidesSceneContent() const { return assetModel->hidesSceneContent; }
    bool needsUI() const { return assetModel->needsUI; }
    int loopCount() const { return assetModel->loopCount; }

    VideoPlayer& enginePlayer;
    AudioSource& audioSource;
    std::shared_ptr<VideoAssetModel> assetModel;
    Handle<MeshRenderer> renderer3D;
    std::shared_ptr<Texture> renderer2D;
    /// Playing once the video is drawn, Paused after an error, else Ready.
    Notify::VideoState state = Notify::VideoState::undefined;
    /// From 0 to 1.
    float volume = 1;

private:
    void update() override;

    void onPrepareCompleted();
    void onFrameReady(std::uint32_t frame);
    void onLoopPointReached();
    void onError(const std::string& message);

    void chooseOutput();
    void countViewingTime(std::string_view occasion);
    void postAnalytic();
    /// Last in any operation: on an idle bus the handlers run at once, and may free this player.
    void report(Notify::VideoState);

    VideoType videoType = VideoType::undefined;
    int currentLoopCount = 0;
    bool isFrameReady = false;
    bool isVideoComplete = false;
    /// The render target is still to be set, when the first frame arrives.
    bool wantsToPlay = false;
    /// The video's time from which viewing is being counted; none while it is not being viewed.
    std::optional<float> resumeTime;
    Pooled<Analytics::Entry> playtimeAnalytic;
    Owner audioFade;
};

} // namespace Kesto::MVC
