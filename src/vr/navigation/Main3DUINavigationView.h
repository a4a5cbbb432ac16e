#pragma once

#include "bus/VideoMessages.h"
#include "core/States.h"
#include "presentation/Controller.h"
#include "vr/CalledUpPanel.h"

namespace Kesto {
class CollectionItem;
}

namespace Kesto::MVC {

class SceneInfo;

/// The panel reads the current scene, so the model that it is requested with is of no use to it.
struct MainUINavigationModel : Model {};

/// The stop's title over three buttons: previous, the scene list, next. It builds itself up the first time it shows.
class Main3DUINavigationView final : public View<MainUINavigationModel>, public I3DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void initSelf() override;
    void materializeSelf() override;

    void setInfo(std::shared_ptr<SceneInfo>);
    void arrangeButtons();
    void refreshButtons();
    /// A call before the first build-up has ended starts another beside it, which fades the bar up from nothing and
    /// pops the buttons in again: each pop starts from the button's own size, and both end with the panel called up.
    void buildUp(Completion onComplete);
    Routine initializeNavPanel(Completion onComplete);

    void handleOptionsPressed();
    void handleLookState(LookPitchState previous, LookPitchState current);
    void handleNavigateToScene();
    void handleVideoStateChanged(Notify::StateChanged&);

    void clickPrevious();
    void clickNext();
    void clickSceneNavigation();
    void sceneSelected(const CollectionItem&);

    CalledUpPanel* panel = nullptr;
    PanelButton* previous = nullptr;
    PanelButton* sceneList = nullptr;
    PanelButton* next = nullptr;
    Text* stopTitle = nullptr;

    std::shared_ptr<SceneInfo> sceneInfo;
    bool isChangingScene = false;
};

class Main3DUINavigationController final
    : public Controller<MainUINavigationModel, Main3DUINavigationView, I3DUIController> {};

} // namespace Kesto::MVC
