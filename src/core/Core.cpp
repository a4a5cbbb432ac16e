/*
 * Holds the one running core and takes it from boot to shutdown. `boot` creates it and lets the
 * caller wire in the managers, after which `core()` finds it from anywhere. While it runs, frames,
 * state changes, memory warnings and connectivity arrive here and are passed on to the kernel
 * context, the registered listeners or the observable network status. The destructor takes
 * everything apart in a fixed order, because the members use one another until the end.
 */
#include "core/Core.h"

#include "core/IExperience.h"
#include "core/Injector.h"
#include "engine/Engine.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

namespace Kesto {

namespace {

std::unique_ptr<Core> ownedCore;
/// Unlike `ownedCore`, it stays set while the core is being destroyed, as its members still reach for one another.
std::atomic<Core*> runningCore = nullptr;

NetworkStatus networkStatusOf(Reachability reachability)
{
    switch (reachability) {
    case Reachability::notReachable:
        return NetworkStatus::offline;
    case Reachability::carrierDataNetwork:
        return NetworkStatus::cellular;
    case Reachability::localAreaNetwork:
        return NetworkStatus::online;
    }
    throw KestoException("Network Status could not be verified with {0}", static_cast<int>(reachability));
}

NetworkStatus networkStatusOf(Connectivity::Status status)
{
    // Verification tells only that the internet answers; the device tells over which kind of
    // network. If the device reports none, the result is offline even after a successful
    // verification. Statuses other than verified and offline become undefined.
    if (status == Connectivity::Status::netVerified)
        return networkStatusOf(engine().ports.device->reachability());
    return status == Connectivity::Status::offline ? NetworkStatus::offline : NetworkStatus::undefined;
}

} // namespace

Core& Core::boot(const Wiring& wire)
{
    // Also true while a core is still being destroyed, so a destructor cannot boot the next one.
    if (instance())
        throw KestoException("Duplicate Core.boot() calls");
    // Outside the try block, since a constructor that throws leaves both pointers null and nothing
    // to undo. Until it returns, `core()` throws, so code run by the constructor must not call it.
    ownedCore = std::make_unique<Core>(BootKey());
    runningCore = ownedCore.get();
    try {
        // Calling an empty `std::function` would throw, so a boot without wiring skips it.
        if (wire)
            wire(*ownedCore);
    } catch (...) {
        // Destroys the partly wired core before the error goes on to the caller, so that another
        // boot is possible.
        shutDown();
        throw;
    }
    return *ownedCore;
}

Core* Core::instance()
{
    return runningCore;
}

void Core::shutdownMasterController()
{
    if (!core().masterController)
        throw KestoException("Master controller doesn't exists on shutdown.");
    shutDown();
}

void Core::shutDown()
{
    // The experience sets `masterController` while a tour runs, so without one there is nothing
    // for it to end.
    if (ownedCore && ownedCore->masterController)
        engine().guarded([] { ownedCore->experience->shutDown(); });
    ownedCore.reset();
    runningCore = nullptr;
}

Core::Core(BootKey)
    : config(Configuration::load())
    , injector(std::make_unique<Injector>())
{
    shareSettingsWithKernel();
    // Copies each change into an atomic, from which `currentNetworkStatus` can read on other
    // threads.
    networkStatus.addObserver(*this, [this](NetworkStatus status) { sharedNetworkStatus = status; });
}

Core::~Core()
{
    dropCallbacks();
    // Worker threads may use the services, so they end before any of these is reset. The listeners
    // hear of the end while all the managers still exist.
    workPool.deInit();
    for (ILifecycle* listener : lifecycleListeners)
        listener->coreWillEnd();
    mainQueue.stop();

    // One by one, so that each finds the ones before it gone rather than half destroyed.
    experience.reset();
    mediaBundle.reset();
    locationManager.reset();
    textureManager.reset();
    serviceManager.reset();
    analyticsManager.reset();
    notificationManager.reset();
    userRecords.reset();
    objectPool.clear();
}

void Core::registerLifecycleListener(ILifecycle& listener)
{
    VLogger::trace(LogCategory::core, "Adding lifecycle listener: {0}", listener);
    // Kept as a bare pointer and called in the order of registration; a listener added twice is
    // called twice. Do not register from a listener's callback, as growing the vector would
    // invalidate the loop that is calling it.
    lifecycleListeners.push_back(&listener);
}

void Core::update()
{
    // Deployment.json may have changed the settings since the boot.
    shareSettingsWithKernel();
    context.update();
}

void Core::shareSettingsWithKernel()
{
    const Configuration::Runtime& runtime = config.runtime;
    context.throwExceptions = runtime.throwExceptions;
    context.isIOSPlayer = runtime.os == Configuration::OS::iOS && runtime.target == Configuration::Target::player;
}

void Core::transitionToState(LifecycleState newState)
{
    if (newState == lifecycleState)
        return;
    VLogger::debug(LogCategory::core, "Core transitioning state: {0} -> {1}", lifecycleState, newState);
    // Only the move out of created starts things up; a later return to running just informs the
    // listeners.
    if (lifecycleState == LifecycleState::created && newState == LifecycleState::running)
        startRunning();
    for (ILifecycle* listener : lifecycleListeners)
        listener->transitionToState(newState);
    // Set last, so listeners that ask `state()` during the change still get the old one.
    lifecycleState = newState;
}

void Core::startRunning()
{
    if (experience)
        experience->registerHandlers();
    engine().ports.device->keepAwake(true);
    if (!communicator)
        communicator = &injector->communicator;
    if (runTestsOnstartup)
        mainQueue.dispatch(selfTest);
}

void Core::awake()
{
    // The exchange returns the old value and sets the flag, so a second awake does not connect a
    // second handler.
    if (!std::exchange(isFollowingConnectivity, true)) {
        Connectivity& verifier = injector->connectionVerifier();
        verifier.verifyWith(config.deployment.connectivityUrl);
        verifier.statusChanged.connect(*this, [this](Connectivity::Status status) { setStatus(status); });
        // The signal reports changes only, so the present status is taken over by hand, before the
        // listeners awake.
        setStatus(verifier.status());
    }
    for (ILifecycle* listener : lifecycleListeners)
        listener->awake();
}

void Core::lowMemoryWarning()
{
    VLogger::warning(LogCategory::core, "Core: *** Received Low Memory Warning ***");
    for (ILifecycle* listener : lifecycleListeners)
        listener->lowMemoryWarning();
    // After the listeners, so that whatever they give back to the pool is dropped as well.
    objectPool.clear();
}

void Core::setStatus(Connectivity::Status status)
{
    const NetworkStatus previous = networkStatus;
    const NetworkStatus current = networkStatusOf(status);
    networkStatus = current;
    // Different verifier statuses can map to the same network status, and then nothing is logged.
    if (current != previous)
        VLogger::info(LogCategory::network, "Network status changed: {0} -> {1}", previous, current);
}

Core& core()
{
    if (Core* running = Core::instance())
        return *running;
    throw KestoException("There is no core");
}

} // namespace Kesto
