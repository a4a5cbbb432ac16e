/*
 * Starts the app's own run loop and wiring on the fake device, plays frames until the core runs,
 * and takes it all down again.
 */
#include "support/CoreHarness.h"

#include "app/App.h"
#include "app/KestoRunLoop.h"
#include "engine/Files.h"
#include "flow/DeepLinkManager.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

namespace Kesto::Testing {

CoreHarness::CoreHarness()
{
    VLogger::reset();
}

CoreHarness::~CoreHarness()
{
    Core::shutDown();
    VLogger::reset();
}

void CoreHarness::launch(const BootOptions& options)
{
    if (options.deployment) {
        if (const auto error = Files::store(device.facts.assetsFolder / "Deployment.json", *options.deployment))
            throw std::system_error(error);
    }
    // The options are captured by value, so the wiring does not depend on the caller's object,
    // which may be a temporary.
    startApp([options](Core& core) {
        wireCore(core);
        if (!options.startsExperience)
            core.experience.reset();
        if (options.adjust)
            options.adjust(core);
    });
}

Core& CoreHarness::boot(const BootOptions& options)
{
    launch(options);
    const auto isRunning = [] { return Core::instance() && core().state() == LifecycleState::running; };
    // An exit status also ends the wait, so a boot that gives up fails at once instead of running
    // into the time limit.
    if (!playUntil([&] { return isRunning() || engine.exitStatus(); }) || !isRunning())
        throw KestoException("The core did not boot");
    return core();
}

void CoreHarness::shutDown()
{
    if (const auto* runLoop = root().getInChildren<KestoRunLoop>())
        runLoop->node().destroy();
    if (const auto* links = root().getInChildren<DeepLinkManager>())
        links->node().destroy();
    // The frames let the destruction take effect before the caller goes on.
    frames();
}

} // namespace Kesto::Testing
