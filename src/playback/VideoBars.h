#pragma once

#include "engine/tween/Tween.h"
#include "kernel/Timer.h"
#include "playback/VideoUIModel.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto {
class Slider;
}

namespace Kesto::MVC {

/// The phone's controls over a video: a top region with the title and the mute button, play or pause in the centre,
/// and a bottom region with the times and the progress. Once bound it follows and drives the player by itself, and
/// slides away while the video plays. The regions leave over its edges, so bars that do not fill the screen need a
/// Mask.
class VideoBars final : public Component {
public:
    /// From the moment that the regions start to come in.
    static constexpr float secondsShown = 2.35f;

    void bind(std::shared_ptr<VideoUIModel>);
    void unbind();
    void setTitle(std::string);
    /// For the moment that the screen appears: the sound is on, and the buttons are as the player is.
    void present();

    /// A slide that is under way jumps to its end first, and reports. With the bars inactive it only reports.
    void showRegions(bool show, Completion onComplete = {});
    void toggleRegions() { showRegions(!areRegionsShown); }
    /// At once. They start shown.
    void placeRegions(bool shown);

    /// Rows of the top region, before the title and after the mute button, for a screen's own buttons.
    Node* leadingButtons = nullptr;
    Node* trailingButtons = nullptr;

private:
    void awake() override;
    void buildTopRegion();
    void buildCenterRegion();
    void buildBottomRegion();

    void handleStateChanged(Notify::StateChanged&);
    void toggleMute();
    void showPlaying(bool isPlaying);
    void setVolumeButton();
    void setShown(bool);

    std::shared_ptr<VideoUIModel> model;
    Owner binding;
    bool areRegionsShown = true;
    Timer videoControlsTimer;
    Sequence showRegionsSequence;

    Node* topRegion = nullptr;
    Node* bottomRegion = nullptr;
    CanvasGroup* centerGroup = nullptr;
    /// The shade under both regions, which fades where they slide.
    CanvasGroup* shade = nullptr;
    Text* title = nullptr;
    Text* current = nullptr;
    Text* duration = nullptr;
    Slider* scrubberSlider = nullptr;
    Text* play = nullptr;
    Text* pause = nullptr;
    ThemedButton* volume = nullptr;
};

VideoBars& videoBars(Node& parent, const Place& = {});

} // namespace Kesto::MVC
