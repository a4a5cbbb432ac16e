#pragma once

#include "bus/AudioMessages.h"
#include "bus/UIMessages.h"
#include "bus/VideoMessages.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

class AudioModel final : public Model {};

/// Plays the narration, and keeps it out of the way of videos, screens and scene changes. Others raise and lower
/// `GlobalState::mainAudioPauseRequests` too, so this view gives back only the pauses that it took.
class AudioView final : public View<AudioModel> {
private:
    void initSelf() override;
    void dematerializeSelf() override;

    /// Makes `clip` the active clip. It waits, silent, while a pause is requested.
    AudioSource& playNewAudio(const std::shared_ptr<AudioClip>&, bool loop, Vec3 position);
    /// Clips are told apart by name.
    AudioSource* sourceOf(const AudioClip&) const;
    void playAllAudio();
    void pauseAllAudio();

    void handleFadeAllAudioIn(Notify::FadeAllAudioIn&);
    bool handleFadeAllAudioOut(Notify::FadeAllAudioOut&);
    void handleVideoPlay(Notify::Play&);
    void handleVideoPause();
    void handlePrepareForSceneChange();
    void handleExitLocation();
    void handleRequestUI(Notify::RequestUI&);
    void handleDismissUI(Notify::DismissUI&);

    Routine playActiveAudio(float delay);
    void resumeAfter(float delay);
    void fadeIn(AudioSource&, float duration);
    void fadeOutAndPause(AudioSource&, float duration);
    void stopAllAudio();
    void clearSceneAudio();
    void removeUnusedAudioSources();
    void setChangingScene(bool);

    std::vector<AudioSource*> sources;
    /// Those of them that still play, but only until their fade ends.
    std::vector<AudioSource*> fadingOut;
    Node* audioSourceHolder = nullptr;
    /// The stop's narration: what comes back after a pause.
    std::shared_ptr<AudioClip> activeClip;
    Owner pendingResume;

    /// Each of these holds one pause, as does a scene change.
    std::vector<UIType> pausingScreens;
    bool isChangingScene = false;
    bool isSceneDetailOpen = false;
};

class AudioController final : public Controller<AudioModel, AudioView> {};

} // namespace Kesto::MVC
