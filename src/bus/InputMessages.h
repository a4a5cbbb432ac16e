#pragma once

#include "bus/Bus.h"
#include "core/States.h"
#include "engine/Math.h"

namespace Kesto {
class IControllerModule;
class Node;
} // namespace Kesto

namespace Kesto::MVC {
class IController;
}

// Between the input devices and the things they point at.
namespace Kesto::Notify {

struct FocusObject : Notification {
    /// The collider's node; none when a touch only wakes the screen.
    Handle<Node> target;
    /// From a hand controller rather than from gaze or touch.
    bool isController = false;
};

struct UnfocusObject : Notification {
    Handle<Node> target;
    bool isController = false;
};

/// The element that `target` controls has opened.
struct ActivateObject : Notification {
    Handle<MVC::IController> target;
};

/// Every element leaves its active state, whoever `target`, the sender, is.
struct DeactivateObject : Notification {
    Handle<MVC::IController> target;
};

/// A click or a tap outside every element; `target` is the sender.
struct BackgroundHit : Notification {
    Handle<Owner> target;
};

struct ActivateInteractiveElement : Notification {};

struct ChangeViewMode : Notification {
    ViewMode viewMode = ViewMode::undefined;

    AnalyticsRecord getAnalyticsEntry() const;
};

/// Whether a drag on the screen pans the view.
struct ChangePanMode : Notification {
    bool isPanning = true;
};

struct RegisterDevice : Notification {
    Handle<IControllerModule> device;
};

struct UnregisterDevice : Notification {
    Handle<IControllerModule> device;
};

struct UpdateRayTransform : Notification {
    /// The node that now carries the pointer's ray; none gives it back to the camera.
    Handle<Node> rayTransform;
};

enum class ReticleState { normal, focused, hidden };

struct SetReticleState : Notification {
    ReticleState state = ReticleState::normal;
};

/// Turns the view towards a point of the world.
struct SetLookAt : Notification {
    Vec3 targetPos{};
    float duration = 0;
};

/// The element with that id answers with a `SetLookAt`.
struct RequestLookAt : Notification {
    int id = 0;
};

} // namespace Kesto::Notify
