#pragma once

#include "input/modules/ControllerModule.h"

#include <vector>

namespace Kesto {

struct Finger;

/// The touch screen in Phone mode: fingers that the screens do not take point into the scene and pan the view.
/// In VR mode its node is inactive, and it only listens for the way back.
class ScreenControllerModule final : public ControllerModule {
public:
    void init() override;

private:
    void onEnable() override;
    void onDisable() override;

    void handleViewModeChanged(Notify::ChangeViewMode&);
    void onFingerDown(const Finger&);
    void onFingerSet(const Finger&);
    void onFingerUp(const Finger&);
    void onFingerTap(const Finger&);
    void onFingerSwipe(const Finger&);
    void onGesture(const std::vector<Finger>&);
    Routine press(Ray);

    ControllerState::AxisControl& touch = controllerState.touch;
    Owner subscriptions;
    bool isPanning = true;
};

} // namespace Kesto
