#pragma once

#include "input/InputController.h"
#include "presentation/Controller.h"
#include "stage/ScreenController.h"
#include "stage/StageController.h"

namespace Kesto::MVC {

struct MediaModel : Model {};

class MediaView final : public View<MediaModel> {};

/// The parent of the video and audio controllers.
class MediaController final : public Controller<MediaModel, MediaView> {
    void initSelf() override;
};

struct MasterModel : Model {
    explicit MasterModel(std::shared_ptr<StageModel>);

    std::shared_ptr<InputModel> inputModel;
    std::shared_ptr<ScreenModel> screenModel;
    std::shared_ptr<MediaModel> mediaPlayerModel;
    std::shared_ptr<StageModel> stageModel;
};

/// Blacks the whole screen out while the app is paused or in the background.
class MasterView final : public View<MasterModel> {
public:
    void buildTemplate();

private:
    void materializeSelf() override;
    void update() override;
    void onApplicationRunStateChange(ApplicationRunState);

    Node* blackScreen = nullptr;
    bool showBlackScreen = false;
};

/// The root of all that is on screen: the input devices, the phone interface, the stage, and video and sound.
class MasterController final : public Controller<MasterModel, MasterView> {
    void initSelf() override;
};

} // namespace Kesto::MVC
