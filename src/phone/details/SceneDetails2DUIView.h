#pragma once

#include "presentation/Controller.h"
#include "presentation/ScreenModels.h"

namespace Kesto {
class CarouselFrame;
class DetailsFlow2DAnimator;
} // namespace Kesto

namespace Kesto::MVC {

/// The current stop's description and photos, with buttons to silence its narration and to share it. It fades out
/// before it asks to be dismissed, so hiding it takes no time.
class SceneDetails2DUIView final : public View<SceneDetailsModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void materializeSelf() override;
    void dematerializeSelf() override;

    void dismiss();
    void toggleAudio();
    void onClickShare();

    CarouselFrame* frame = nullptr;
    /// Cuts the loudspeaker's waves off at half its width.
    RectTransform* audioIconClip = nullptr;
    /// Made for the first stop, and kept.
    DetailsFlow2DAnimator* animator = nullptr;
    /// Lasts from one opening to the next, as the pause that it asked for does.
    bool isAudioPlaying = true;
    Owner opening;
};

class SceneDetails2DUIController final : public Controller<SceneDetailsModel, SceneDetails2DUIView, I2DUIController> {};

} // namespace Kesto::MVC
