#pragma once

#include "core/Configuration.h"
#include "core/GlobalState.h"
#include "engine/ports/Connectivity.h"
#include "kernel/KernelContext.h"
#include "kernel/WorkPool.h"

namespace Kesto {

class Component;
class DeviceRegistry;
class ICommunicator;
class IExperience;
class Injector;
class LocationManager;
class MediaBundle;
class NotificationManager;
class TextureManager;
class UserRecords;

namespace Analytics {
class IManager;
}
namespace MVC {
class MasterController;
}
namespace Services {
class Manager;
}

/// The running app, reached as `core()`. It belongs to the main thread; other threads use only its queues, its
/// configuration and its services, and have ended before any member is destroyed.
///
/// A deep link replaces the core, and nodes die only at the end of the frame: a component's destructor may find none.
class Core final : public Owner, public ILifecycle {
    struct BootKey {};

    // First, so that the pool and the main queue outlast every other member.
    KernelContext context;

public:
    /// Builds the members whose types the core cannot see, and registers its listeners.
    using Wiring = std::function<void(Core&)>;

    /// Throws when there is a core already, and leaves none when the configuration or the wiring throws.
    static Core& boot(const Wiring& = {});
    /// None before a boot and after a shutdown.
    static Core* instance();
    /// Ends the running tour and with it the core; throws when no tour is running. Not from within `update`.
    static void shutdownMasterController();
    /// Ends the core, if there is one, with or without a tour. Not from within `update`.
    static void shutDown();

    explicit Core(BootKey);
    ~Core() override;

    /// The listener must last as long as the core.
    void registerLifecycleListener(ILifecycle&);

    /// Both take effect at the main queue's next drain; the last call wins.
    template<std::derived_from<Owner> Listener>
    void addFrameUpdateListener(Listener& listener)
    {
        context.addFrameUpdateListener(listener, listener);
    }
    void removeFrameUpdateListener(IUpdatable& listener) { context.removeFrameUpdateListener(listener); }

    void update();
    void transitionToState(LifecycleState) override;
    void awake() override;
    void lowMemoryWarning() override;
    void setStatus(Connectivity::Status);

    LifecycleState state() const { return lifecycleState; }
    /// `networkStatus` for any thread.
    NetworkStatus currentNetworkStatus() const { return sharedNetworkStatus; }

    Configuration config;
    WorkQueue& mainQueue = context.mainQueue;
    ObjectPool& objectPool = context.objectPool;
    WorkPool workPool;
    GlobalState globalState{config};
    Observable<NetworkStatus> networkStatus;
    const std::unique_ptr<Injector> injector;
    /// Set at the move to Running, unless an embedding application has put its own here.
    ICommunicator* communicator = nullptr;

    // The core is the one owner of these; the pointers are shared only so that their types may be unknown here.
    std::shared_ptr<NotificationManager> notificationManager;
    std::shared_ptr<Analytics::IManager> analyticsManager;
    std::shared_ptr<Services::Manager> serviceManager;
    std::shared_ptr<TextureManager> textureManager;
    std::shared_ptr<LocationManager> locationManager;
    std::shared_ptr<IExperience> experience;

    std::shared_ptr<UserRecords> userRecords;
    std::shared_ptr<MediaBundle> mediaBundle;
    /// Set by the experience while a tour runs.
    MVC::MasterController* masterController = nullptr;
    /// Set by the input view while it is materialized.
    DeviceRegistry* deviceRegistry = nullptr;
    /// For routines that no view of their own could run.
    Handle<Component> utilityBehaviour;

    bool runTestsOnstartup = false;
    /// Dispatched at the move to Running when `runTestsOnstartup` is set.
    WorkUnit selfTest;

private:
    void shareSettingsWithKernel();
    void startRunning();

    LifecycleState lifecycleState = LifecycleState::created;
    std::vector<ILifecycle*> lifecycleListeners;
    std::atomic<NetworkStatus> sharedNetworkStatus = NetworkStatus::undefined;
    bool isFollowingConnectivity = false;
};

/// The running core; throws when there is none.
Core& core();

} // namespace Kesto
