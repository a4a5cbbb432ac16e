#pragma once

#include "input/modules/ControllerModule.h"

namespace Kesto::Notify {
struct FadeCamera;
struct SceneWillChange;
} // namespace Kesto::Notify

namespace Kesto {

class Camera;
class CameraFade;

/// The head, on every platform: it carries the camera, the fade and the background that every ray hits.
///
/// The view is the tracked eye rotation plus `GlobalState::headOffsetRotation`, and is set from those two in every
/// frame: to turn it, change the offset. In a headset only the offset's yaw counts, and nothing is smoothed.
class HeadControllerModule : public ControllerModule {
public:
    void buildTemplate();
    void init() override;

    /// Turns the view over `duration` seconds; in a headset, at once and in yaw only.
    void lookAt(Vec3 targetPos, float duration);
    void printOrientation() const;

protected:
    void frameUpdate() override;
    virtual bool handleSceneWillChange(Notify::SceneWillChange&);

    /// Keeps only this yaw of the offset, and puts the view there with no smoothing.
    void resetOffset(float yaw);

    Camera* camera = nullptr;

private:
    bool handleCameraFade(Notify::FadeCamera&);
    void onBackgroundClick();
    /// `amount` is how much of the way to go, from 0 to 1.
    void updateCameraLocal(float amount);
    void updateGlobalHeadOrientation() const;

    Node* head = nullptr;
    CameraFade* fade = nullptr;
    Node* backgroundCollider = nullptr;
    FocusPoll gazeFocus{0.5f, false};
};

} // namespace Kesto
