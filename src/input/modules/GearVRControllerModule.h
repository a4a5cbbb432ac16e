#pragma once

#include "input/modules/HandControllerModule.h"

namespace Kesto::Notify {
struct SceneDidChange;
}

namespace Kesto {

/// The Gear VR controller. From the first stop on it looks once a second whether it is connected: while it is, it is
/// the primary module and carries the pointer's ray; otherwise the head is and does.
class GearVRControllerModule final : public HandControllerModule {
public:
    void buildTemplate();
    void init() override;

private:
    void frameUpdate() override;
    void onTap() override { controllerState.pulseTrigger(); }

    void handleSceneDidChange(Notify::SceneDidChange&);
    Routine pollConnection();
    void setConnection(Node* hand);

    Node* leftHandController = nullptr;
    Node* rightHandController = nullptr;
    /// One of the two, or none.
    Node* connectedHand = nullptr;
    RoutineHandle poll;
    FocusPoll focus{0.2f, true};
};

} // namespace Kesto
