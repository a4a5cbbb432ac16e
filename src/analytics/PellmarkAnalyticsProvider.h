#pragma once

#include "analytics/IAnalyticsProvider.h"
#include "kernel/Stopwatch.h"
#include "kernel/Timer.h"
#include "services/NetworkService.h"

namespace Kesto::Notify {
struct SceneDidChange;
}

namespace Kesto::Analytics {

/// Tells the session service every 20 seconds how long the visit has lasted and which stops it has seen. It takes no
/// records. Replies are handled on the work pool, which stops before the core destroys this.
class PellmarkAnalyticsProvider final : public Owner, public IAnalyticsProvider {
public:
    PellmarkAnalyticsProvider();

    void identify(const std::string& deviceIdentifier) override;

private:
    using HttpRequest = Services::NetworkService::HttpRequest;
    using ReplyHandler = void (PellmarkAnalyticsProvider::*)(std::string_view body);

    struct Scene {
        int stopId;
        int locationId;
    };

    struct Session {
        std::optional<std::string> id;
        Stopwatch time;
    };

    void handleSceneDidChange(const Notify::SceneDidChange&);
    void handleExitLocation();
    void recordStop(const Scene&);

    void updateSession();
    void startSession(const std::string& userKey, int locationId);
    HttpCommand makeCommand(std::string_view method, const std::string& userKey) const;
    void send(HttpCommand, ReplyHandler);

    void handleCreateReply(std::string_view body);
    void handleUpdateReply(std::string_view body);
    void adoptSessionId(const std::optional<std::string>&);
    Session currentSession() const;

    std::string apiPath;
    std::optional<std::string> deviceIdentifier;
    std::optional<Scene> currentScene;
    Stopwatch stopTime;
    /// Gathered since the last request.
    std::string stopRecords;
    Timer updateTimer;

    mutable std::mutex sessionMutex;
    Session session;
};

} // namespace Kesto::Analytics
