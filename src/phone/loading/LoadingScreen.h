#pragma once

#include "engine/Component.h"

namespace Kesto {

class CanvasGroup;
class MediaBundle;
class Slider;
class Text;
class ThemedButton;

/// The progress of a download, with a way to skip the wait. It belongs to no registry and never closes itself: whoever
/// puts it on a canvas hands it a bundle, and fades it in and out.
class LoadingScreen final : public Component {
public:
    enum class State { undefined, loading, paused, finished };

    static constexpr const char* templatePath = "Prefabs/LoadingScreenPrefab";

    void buildTemplate();

    void enableSkip();
    /// Lets the download go on in the background, and stops watching it.
    void onSkip();
    void fadeIn(Completion completion = {}) { fade(0, 1, std::move(completion)); }
    void fadeOut(Completion completion = {}) { fade(1, 0, std::move(completion)); }

    State state = State::loading;
    Handle<MediaBundle> progressMonitor;

private:
    void update() override;

    void updateState();
    void showState();
    void showProgress(const MediaBundle&);
    void fade(float from, float to, Completion);

    CanvasGroup* canvasGroup = nullptr;
    Text* titleText = nullptr;
    Text* subtitleText = nullptr;
    Text* progressText = nullptr;
    Slider* slider = nullptr;
    ThemedButton* skipButton = nullptr;
    float lastProgress = -1;
};

} // namespace Kesto
