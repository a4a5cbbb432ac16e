#pragma once

#include "presentation/Controller.h"
#include "presentation/ScreenModels.h"

namespace Kesto {
class CarouselFrame;
class CollectionAnimator;
} // namespace Kesto

namespace Kesto::MVC {

/// The stops of a location, or the locations of an institution, as a strip of cards. A chosen card goes to the model's
/// handler: the screen itself never navigates.
class SceneNav2DView final : public View<SceneNavModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void materializeSelf() override;
    void dematerializeSelf() override;

    void activateStrip();
    void show(Completion onComplete);
    void hide(Completion onComplete);
    void dismiss();
    void onBackClick();

    CarouselFrame* frame = nullptr;
    Node* closeButton = nullptr;
    Node* backButton = nullptr;
    /// Made for the first list, and kept.
    CollectionAnimator* animator = nullptr;
};

class SceneNav2DController final : public Controller<SceneNavModel, SceneNav2DView, I2DUIController> {};

} // namespace Kesto::MVC
