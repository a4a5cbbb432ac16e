#pragma once

#include "presentation/Controller.h"
#include "presentation/ScreenModels.h"

namespace Kesto {
class CollectionAnimator;
}

namespace Kesto::MVC {

/// The stops of a location, or the locations, as a row of spheres before a dimmed scene. It shows any list that way,
/// whichever templates its model names.
class SceneNav3DView final : public View<SceneNavModel>, public I3DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void initSelf() override;
    void dematerializeSelf() override;
    void show();

    Node* navCanvas = nullptr;
    CollectionAnimator* animator = nullptr;
};

class SceneNav3DController final : public Controller<SceneNavModel, SceneNav3DView, I3DUIController> {};

} // namespace Kesto::MVC
