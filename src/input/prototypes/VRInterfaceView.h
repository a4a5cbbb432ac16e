#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace Kesto {

class CanvasGroup;

/// Input that its owner makes up, to try the menu below without a device.
struct MockInputModel {
    enum class ViewMode { phone, vr };
    enum class InputType { gaze, touch, daydream, gearVR };

    struct InputData {
        ViewMode viewMode = ViewMode::phone;
        InputType inputType = InputType::gaze;
        Quat headOrientation;
    };

    Signal<const InputData&> onHeadUpdateEvent;
};

struct MockInputView final : Component {
    MockInputModel model;
};

struct VRInterfaceModel {
    /// Turned to face the user as the menu appears.
    Node& rotator;
    CanvasGroup& menuCanvasGroup;
    /// The downward pitch beyond which the menu shows.
    float uiVisibleBound = 25;
    bool isVRMenuVisible = false;
};

/// A prototype of a menu that shows while the user looks down. It is in no scene.
class VRInterfaceView final : public Component {
public:
    VRInterfaceView(const VRInterfaceModel& model, MockInputView& mockInputView)
        : model(model)
        , mockInputView(mockInputView)
    {
    }

private:
    void start() override;
    void updateMenu(const MockInputModel::InputData&);
    void setMenuVisible(bool);

    VRInterfaceModel model;
    MockInputView& mockInputView;
};

} // namespace Kesto
