#include "app/KestoRunLoop.h"

#include "bus/FlowMessages.h"
#include "cache/AssetPath.h"
#include "engine/Engine.h"
#include "kernel/VLogger.h"

namespace Kesto {

namespace {

using OS = Configuration::OS;

Configuration::Platform platformOf(VrPlatform platform)
{
    switch (platform) {
    case VrPlatform::cardboard:
        return Configuration::Platform::cardboard;
    case VrPlatform::daydream:
        return Configuration::Platform::daydream;
    case VrPlatform::gearVR:
        return Configuration::Platform::gearVR;
    }
    return Configuration::Platform::undefined;
}

bool isDesktop(OS os)
{
    return os == OS::windows || os == OS::mac;
}

void setApplicationRunState(ApplicationRunState state)
{
    auto& runState = core().globalState.applicationRunState;
    if (state != ApplicationRunState::background || runState != ApplicationRunState::paused)
        runState = state;
}

Routine wakeUpRoutine()
{
    co_await endOfFrame();
    co_await nextFrame();
    VLogger::info(LogCategory::general, "KestoRunLoop Wake Up");
    const RoutineHandle deployment = startRoutine(core(), core().config.loadStreamingAssetConfig());
    co_await endOf(deployment);

    core().transitionToState(LifecycleState::running);
    core().awake();
    while (core().networkStatus == NetworkStatus::undefined)
        co_await nextFrame();
    post<Notify::StartExperience>();
}

} // namespace

KestoRunLoop::KestoRunLoop(Core::Wiring wiring)
    : wiring(std::move(wiring))
{
}

void KestoRunLoop::start()
{
    startRoutine(bootRoutine());
    // The first report of each kind stands for the state at launch, which a window does not send.
    onApplicationPause(false);
    onApplicationFocus(true);
    engine().pauseChanged.connect(*this, [this](bool isPaused) { onApplicationPause(isPaused); });
    engine().focusChanged.connect(*this, [this](bool isFocused) { onApplicationFocus(isFocused); });
}

void KestoRunLoop::update()
{
    if (bootedCore)
        bootedCore->update();
}

void KestoRunLoop::onDestroy()
{
    if (bootedCore)
        Core::shutDown();
}

Routine KestoRunLoop::bootRoutine()
{
    co_await endOfFrame();
    try {
        boot();
    } catch (const std::exception& error) {
        if (Core::instance())
            throw;
        engine().fail(error.what());
    }
}

void KestoRunLoop::boot()
{
    const DeviceFacts& device = engine().ports.device->facts;
    if (!Core::instance())
        AssetPath::assetStorageRoot = format("{0}/QDLF", device.dataFolder);

    bootedCore = Core::boot(wiring);
    Configuration& config = bootedCore->config;
    config.runtime.platform = platformOf(device.vrPlatform);
    bootedCore->utilityBehaviour = this;

    VLogger::info(LogCategory::core, "Platform core created: {0}", config);
    VLogger::info(LogCategory::runtime, "User Locale {0}", config.runtime.locale);
    VLogger::overrideCategory(LogCategory::content, LogLevel::error);
    Kesto::startRoutine(*bootedCore, wakeUpRoutine());
}

void KestoRunLoop::onApplicationFocus(bool isFocused)
{
    startRoutine(reportOnceBooted([this, isFocused](OS os) {
        // A phone's first report says nothing but that the app has started.
        const bool isLaunch = !std::exchange(hasSeenFocus, true) && !isDesktop(os);
        setApplicationRunState(
            isFocused || isLaunch ? ApplicationRunState::foreground : ApplicationRunState::background);
    }));
}

void KestoRunLoop::onApplicationPause(bool isPaused)
{
    startRoutine(reportOnceBooted([this, isPaused](OS os) {
        // On a desktop it is the first pause report that says no more than that.
        const bool isLaunch = !std::exchange(hasSeenPause, true) && isDesktop(os);
        setApplicationRunState(isPaused && !isLaunch ? ApplicationRunState::paused : ApplicationRunState::foreground);
    }));
}

Routine KestoRunLoop::reportOnceBooted(std::function<void(Configuration::OS)> report)
{
    while (!bootedCore)
        co_await nextFrame();
    if (const OS os = bootedCore->config.runtime.os; os != OS::undefined)
        report(os);
}

} // namespace Kesto
