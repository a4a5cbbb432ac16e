#pragma once

#include "bus/Bus.h"

namespace QKContent {
class Location;
class Stop;
} // namespace QKContent

namespace Kesto::MVC {
class IController;
class SceneInfo;
} // namespace Kesto::MVC

// Starting and leaving the experience, and moving between its stops.
namespace Kesto::Notify {

struct StartExperience : Notification {
    AnalyticsRecord getAnalyticsEntry() const;
};

struct ExitExperience : Notification {
    AnalyticsRecord getAnalyticsEntry() const;
};

struct ExperienceConstructed : Notification {
    AnalyticsRecord getAnalyticsEntry() const;
};

struct SelectLocation : Notification {};

struct EnterLocation : Notification {
    QKContent::Location* location = nullptr;
    /// The stop to open first.
    QKContent::Stop* stop = nullptr;

    AnalyticsRecord getAnalyticsEntry() const;
};

struct ExitLocation : Notification {};
struct ExitInstitution : Notification {};

struct NavigateToScene : Notification {
    enum class Mode { undefined, next, previous, byId, indexed };
    friend constexpr auto enumNames(Mode) { return nameTable({"Undefined", "Next", "Previous", "ById", "Indexed"}); }

    Mode mode = Mode::undefined;
    /// A stop's id, or its place in the location, as `mode` says.
    int sceneValue = -1;

    AnalyticsRecord getAnalyticsEntry() const;
};

/// Covers the view and then moves the tour, as the tour's own buttons do.
void navigateUnderCover(NavigateToScene::Mode, int sceneValue = -1);

/// The first phase of a scene change; each of the others is posted once the one before has finished. The scenes are
/// panorama controllers, and the first stop of a visit has no `fromScene`.
struct PrepareForSceneChange : Notification {
    Handle<MVC::IController> fromScene;
    Handle<MVC::IController> toScene;
};

struct SceneWillChange : Notification {
    Handle<MVC::IController> fromScene;
    Handle<MVC::IController> toScene;
    float duration = 0;
};

struct SceneDidChange : Notification {
    Handle<MVC::IController> fromScene;
    Handle<MVC::IController> toScene;
    std::shared_ptr<MVC::SceneInfo> sceneInfo;
};

struct MainContentPresented : Notification {};

struct PresentRegistration : Notification {
    QKContent::Location* location = nullptr;
    bool wasPrompted = false;
    int activationIndex = -1;
};

/// Whether to keep the institution's media on the device.
struct RequestMediaCaching : Notification {
    bool enable = false;

    AnalyticsRecord getAnalyticsEntry() const;
};

struct LowMemoryWarning : Notification {
    AnalyticsRecord getAnalyticsEntry() const;
};

/// Only a carrier: what is appended to it is posted in order when it finishes.
struct NotificationSet : Notification {};

} // namespace Kesto::Notify
