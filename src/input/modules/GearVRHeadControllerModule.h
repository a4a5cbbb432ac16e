#pragma once

#include "input/modules/HeadControllerModule.h"

namespace Kesto {

class RayPointer;
class Reticle;

/// The Gear VR headset with its buttons, and the pointer, which follows the gaze until a hand takes it over.
class GearVRHeadControllerModule final : public HeadControllerModule {
public:
    void buildTemplate();
    void init() override;

private:
    void frameUpdate() override;
    bool handleSceneWillChange(Notify::SceneWillChange&) override;

    void handleUpdateRayTransform(Notify::UpdateRayTransform&);
    void mapButtons();
    void editorSimulateButtons();

    RayPointer* pointer = nullptr;
    Reticle* reticle = nullptr;
};

} // namespace Kesto
