#pragma once

#include "bus/Bus.h"
#include "bus/UIType.h"
#include "engine/ports/ScreenOrientation.h"

namespace Kesto::MVC {
class IController;
class Model;
} // namespace Kesto::MVC

// Opening and closing screens, and the effects that go with them. Durations are seconds.
namespace Kesto::Notify {

/// Finishes once the UI has appeared.
struct RequestUI : Notification {
    MVC::UIType type = MVC::UIType::undefined;
    std::shared_ptr<MVC::Model> model;
    bool hidesOthers = false;
    float duration = 0;
    /// Of the screen, while the UI is open.
    ScreenOrientation orientation = ScreenOrientation::unknown;
};

/// Finishes once the UI has gone.
struct DismissUI : Notification {
    MVC::UIType type = MVC::UIType::undefined;
    float duration = 0;

    AnalyticsRecord getAnalyticsEntry() const;
};

/// The registries fill in the answer; read it in a completion.
struct GetUIStatus : Notification {
    MVC::UIType type = MVC::UIType::undefined;
    bool active = false;
    bool visible = false;
};

struct ViewStateNotification : Notification {
    Handle<MVC::IController> controller;
    MVC::UIType uiType = MVC::UIType::undefined;
};

struct DimBackdrop : Notification {
    /// The brightness to reach: 1 is full.
    float dim = 1;
    float duration = 0;
};

struct SetBlurBackground : Notification {
    bool active = false;
};

/// Finishes once the black cover over the view has reached `alpha`.
struct FadeCamera : Notification {
    float alpha = 0;
    float duration = 0;
};

enum class UserIntent { undefined, cancel, exit };

struct UserIntentAction : Notification {
    UserIntent userIntent = UserIntent::undefined;
    int index = 0;
};

} // namespace Kesto::Notify
