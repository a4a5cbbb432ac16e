#pragma once

#include "core/States.h"
#include "playback/VideoUIModel.h"
#include "presentation/Controller.h"
#include "vr/CalledUpPanel.h"

namespace Kesto::MVC {

/// Mute, play and skip for a video that plays all around. While the bar is away, so is the reticle.
class Video3DUIView final : public View<VideoUIModel>, public I3DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override { stopChoreography(); }

    Routine reveal(Completion onComplete);
    Routine fold(Completion onComplete);
    void perform(Routine);
    void stopChoreography();
    void callUp(bool isWanted);
    Icon playIcon() const;

    void handleVideoStateChanged(Notify::StateChanged&);
    void toggleMute();
    void togglePlay();
    void skipVideo();

    CalledUpPanel* panel = nullptr;
    PanelButton* volume = nullptr;
    PanelButton* playPause = nullptr;
    PanelButton* exit = nullptr;

    Notify::VideoState videoState = Notify::VideoState::undefined;
    /// Of the reveal or the folding that is under way.
    Owner choreography;
    bool isFolding = false;
};

class Video3DUIController final : public Controller<VideoUIModel, Video3DUIView, I3DUIController> {};

} // namespace Kesto::MVC
