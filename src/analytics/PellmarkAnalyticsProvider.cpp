/*
 * Reports to a web service which stops the user visited and for how long. Scene changes append
 * finished stops to a text, and a timer as well as leaving a location call updateSession, which
 * sends that text, or first asks for a session when there is no id yet. Replies can hand out or
 * replace the session id. The id and the session's clock are shared with the reply handlers, so
 * they are read and written under sessionMutex.
 */
#include "analytics/PellmarkAnalyticsProvider.h"

#include "analytics/SessionReply.h"
#include "bus/FlowMessages.h"
#include "content/SceneInfo.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ports/Window.h"
#include "kernel/VLogger.h"

#include <algorithm>
#include <cmath>

namespace Kesto::Analytics {

namespace {

constexpr float updateSeconds = 20;
/// Reports to the development service.
constexpr bool debugMode = false;
constexpr std::string_view browser = "Kesto";
constexpr std::string_view unknownAddress = "0.0.0.0";

// Any started second counts as a whole one: 12.1 becomes 13, while 0 stays 0.
int roundedUp(float seconds)
{
    return static_cast<int>(std::ceil(seconds));
}

// Cuts the version at its first hyphen: "2.4.1-beta" becomes "2.4.1". Without a hyphen, find
// returns npos and substr keeps the whole text.
std::string version()
{
    const std::string& whole = core().config.deployment.kestoVersion;
    return whole.substr(0, whole.find('-'));
}

std::string_view modulesOf(ViewMode mode)
{
    if (mode == ViewMode::phone)
        return "walkingtour";
    return mode == ViewMode::vr ? "virtualreality" : "unknown";
}

// Desktop systems are reported under a mobile name: Windows as android, macOS as ios.
std::string_view sourceOf(Configuration::OS os)
{
    using enum Configuration::OS;
    if (os == android || os == windows)
        return "android";
    return os == iOS || os == mac ? "ios" : "unknown";
}

// A control character such as a line break would end the header early. The byte is taken as
// unsigned, because a signed char from 0x80 up would be negative and wrongly count as below the
// blank.
bool fitsInAHeader(std::string_view cookie)
{
    return std::ranges::none_of(cookie, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

void storeCookie(const std::string& cookie)
{
    const auto holds = [&](std::string_view name) { return cookie.find(name) != std::string::npos; };
    // Cookies without a session name are ignored. A reply with no Set-Cookie header arrives here
    // as an empty text, fails this test too, and leaves the stored cookie as it was.
    if ((holds("PHPSESSID") || holds("QK_DEV_SESSION")) && fitsInAHeader(cookie)) {
        core().config.user.setPellmarkCookie(cookie);
        VLogger::trace(LogCategory::analytics, "PellmarkAnalytics: updateSession() STORE-COOKIE");
    }
}

void addStoredCookie(HttpCommand& command)
{
    // Tested again on the way out, since the value comes from the stored settings and not straight
    // from storeCookie.
    if (const auto cookie = core().config.user.pellmarkCookie(); cookie && fitsInAHeader(*cookie)) {
        VLogger::trace(LogCategory::analytics, "PellmarkAnalytics: updateSession() SETTING-COOKIE");
        command.addHeader("Cookie", *cookie);
    }
}

} // namespace

PellmarkAnalyticsProvider::PellmarkAnalyticsProvider()
{
    const Configuration::Deployment& deployment = core().config.deployment;
    const std::string& apiHost = debugMode ? deployment.apiHostDev : deployment.apiHostProd;
    // Returning here registers no handlers and starts no timer, so the provider stays silent for
    // good.
    if (apiHost.empty()) {
        VLogger::info(LogCategory::analytics, "No session host is set: no session reports are sent.");
        return;
    }
    apiPath = format("https://{0}/mobile/functions.php", apiHost);
    addHandler<Notify::ExitLocation>(*this, &PellmarkAnalyticsProvider::handleExitLocation);
    addHandler(*this, &PellmarkAnalyticsProvider::handleSceneDidChange);
    updateTimer.init("Pellmark Analytics Update", updateSeconds, Timer::forever, [this](Timer&) { updateSession(); });
    updateTimer.start();
}

void PellmarkAnalyticsProvider::identify(const std::string& identifier)
{
    deviceIdentifier = identifier;
    const std::lock_guard lock(sessionMutex);
    // Takes up the id saved in the user's settings, so that reports can go on under an earlier
    // session instead of starting a new one.
    session.id = core().config.user.pellmarkSessionId();
}

// The order matters: recordStop needs the clock and the scene of the stop being left, so both are
// replaced only afterwards. With no new scene, currentScene stays empty and updateSession sends
// nothing.
void PellmarkAnalyticsProvider::handleSceneDidChange(const Notify::SceneDidChange& note)
{
    if (currentScene)
        recordStop(*currentScene);
    stopTime.reset();
    currentScene.reset();
    if (note.sceneInfo)
        currentScene = {note.sceneInfo->stop.id, note.sceneInfo->stop.location.id};
}

void PellmarkAnalyticsProvider::handleExitLocation()
{
    // Sent while the scene and the stop records are still there. What is left after that is
    // cleared, also when the update could not be sent, so that it does not leak into the next
    // location.
    updateSession();
    currentScene.reset();
    stopRecords.clear();
}

// Appends "id:start:duration;" with both times in whole seconds, rounded up. For stop 7, a start
// of 30.2 and a stay of 12.4 seconds add "7:31:13;".
void PellmarkAnalyticsProvider::recordStop(const Scene& scene)
{
    stopRecords += format("{0}:{1}:{2};", scene.stopId, roundedUp(stopTime.deltaStartTime(currentSession().time)),
        roundedUp(stopTime.elapsedSeconds()));
}

// Needs a connection, a device identifier and a scene; if one is lacking, nothing is sent and the
// collected stops wait for a later call.
void PellmarkAnalyticsProvider::updateSession()
{
    if (!isConnected(core().networkStatus) || !deviceIdentifier || !currentScene)
        return;
    const std::string& userKey = *deviceIdentifier;
    const Scene& scene = *currentScene;
    // A copy, so the mutex is not held while the request is built and sent.
    const auto [sessionId, sessionTime] = currentSession();
    // This call only asks for a session. The stops follow with a later update, once the reply has
    // brought an id.
    if (!sessionId)
        return startSession(userKey, scene.locationId);

    // Adds the stop still in progress without restarting its clock, so one stay can be reported
    // several times with growing durations: 20, then 40 seconds, and the final 45 once the scene
    // has changed.
    recordStop(scene);
    HttpCommand command = makeCommand("updateSessionData", userKey);
    command.setParameter("sessionId", *sessionId);
    command.setParameter("version", version());
    command.setParameter("modules", modulesOf(core().globalState.viewMode));
    command.setParameter("elapsedTime", roundedUp(sessionTime.elapsedSeconds()));
    // The exchange empties the text, so the next update holds only what is recorded from now on.
    command.setParameter("stops", std::exchange(stopRecords, {}));
    command.setParameter("ip", unknownAddress);
    addStoredCookie(command);
    VLogger::trace(LogCategory::analytics, "PellmarkAnalytics: updateSession() REQUEST \"{0}\"", command.loggedUrl());
    send(std::move(command), &PellmarkAnalyticsProvider::handleUpdateReply);
}

void PellmarkAnalyticsProvider::startSession(const std::string& userKey, int locationId)
{
    // The current stop is timed anew and older records are dropped, so that the new session does
    // not include time from before it.
    stopTime.reset();
    stopRecords.clear();

    const DeviceFacts& device = engine().ports.device->facts;
    const Vec2 screen = engine().ports.window->screenSize();
    HttpCommand command = makeCommand("createSessionData", userKey);
    command.setParameter("version", version());
    command.setParameter("device", device.model);
    command.setParameter("loc_id", locationId);
    command.setParameter("os", device.operatingSystem);
    command.setParameter("browser", browser);
    command.setParameter("browserVersion", version());
    command.setParameter("ip", unknownAddress);
    // The longer side is sent as the width, however the device is held: 1080 by 1920 is reported
    // as 1920 by 1080.
    command.setParameter("screenWidth", static_cast<int>(std::max(screen.x, screen.y)));
    command.setParameter("screenHeight", static_cast<int>(std::min(screen.x, screen.y)));
    command.setParameter("source", sourceOf(core().config.runtime.os));
    VLogger::debug(LogCategory::analytics, "PellmarkAnalytics: startSession() REQUEST \"{0}\"", command.loggedUrl());
    send(std::move(command), &PellmarkAnalyticsProvider::handleCreateReply);
}

HttpCommand PellmarkAnalyticsProvider::makeCommand(std::string_view method, const std::string& userKey) const
{
    HttpCommand command(HttpCommand::Verb::get, apiPath);
    command.secretParameter = "sessionId";
    command.setParameter("method", method);
    command.setParameter("userkey", userKey);
    return command;
}

// Both requests share this path and differ only in the member function that reads the reply. After
// an error neither the cookie nor the handler is touched, so the session stays as it was.
void PellmarkAnalyticsProvider::send(HttpCommand command, ReplyHandler handleReply)
{
    const auto completion = [this, handleReply](const HttpRequest& request) {
        if (request.error)
            return;
        storeCookie(request.responseHeader("Set-Cookie").value_or(""));
        (this->*handleReply)(request.responseBodyAsString());
    };
    HttpRequest::make(std::move(command))->send(core().workPool.getWorkQueue(), *this, completion);
}

void PellmarkAnalyticsProvider::handleCreateReply(std::string_view body)
{
    VLogger::trace(LogCategory::analytics, "PellmarkiAnalytics: startSession() RESPONSE \"{0}\"",
        withoutSessionIds(body, currentSession().id));
    const auto reply = SessionReply::read(body);
    {
        // The lock ends with this block, because adoptSessionId below takes the same mutex.
        const std::lock_guard lock(sessionMutex);
        // The session's clock starts when the reply arrives, not when the request was sent.
        session.time.reset();
    }
    updateTimer.reset();
    // A reply that cannot be read leaves the id unset, so the next update asks for a session
    // again.
    if (reply)
        adoptSessionId(reply->sessionId);
}

void PellmarkAnalyticsProvider::handleUpdateReply(std::string_view body)
{
    // Read before a new id can be adopted, so that the log lines below leave out the id this
    // request was sent with.
    const auto sessionId = currentSession().id;
    const std::string loggedBody = withoutSessionIds(body, sessionId);
    VLogger::trace(LogCategory::analytics, "PellmarkiAnalytics: updateSession() RESPONSE \"{0}\"", loggedBody);
    const auto reply = SessionReply::read(body);
    if (!reply)
        return VLogger::error(LogCategory::analytics, "Session update failed to deserialize: \"{0}\"", loggedBody);
    if (reply->success)
        return;
    // A refusal that brings a new id is no error: later updates use that id, and the session's
    // clock runs on.
    if (reply->newSessionId)
        return adoptSessionId(reply->newSessionId);
    VLogger::error(LogCategory::analytics, "Session update failed: \"{0}\"",
        withoutSessionIds(reply->message.value_or(""), sessionId));
}

// An empty id clears both the saved one and the one in use, after which updateSession starts a new
// session.
void PellmarkAnalyticsProvider::adoptSessionId(const std::optional<std::string>& id)
{
    // Saved first, so that an `identify` in between cannot bring the old one back.
    core().config.user.setPellmarkSessionId(id);
    const std::lock_guard lock(sessionMutex);
    session.id = id;
}

// Returns a copy made under the lock, so the caller gets an id and a time that belong together and
// can use them without the mutex.
PellmarkAnalyticsProvider::Session PellmarkAnalyticsProvider::currentSession() const
{
    const std::lock_guard lock(sessionMutex);
    return session;
}

} // namespace Kesto::Analytics
