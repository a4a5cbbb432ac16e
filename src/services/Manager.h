#pragma once

#include "engine/Signal.h"
#include "kernel/Lifecycle.h"
#include "services/ServiceName.h"

#include <mutex>

namespace Kesto {
class AssetIdentifier;
class WorkQueue;
} // namespace Kesto

namespace Kesto::Services {

class Request;
class Service;

/// Owns the services and the thread they share, and routes each request to the service that it names.
/// Requests may be routed and returned from any thread; everything else is for the main one.
class Manager final : public ILifecycle {
public:
    Manager();
    ~Manager() override;

    /// Made, and its thread started, when the first service asks for it.
    WorkQueue& commonServiceWorkQueue();

    void addService(std::unique_ptr<Service>);
    /// Joins the thread and destroys the services. Transfers are aborted, and waiting requests never finish.
    void removeServices();

    void routeToService(std::shared_ptr<Request>);
    void returnToService(std::shared_ptr<Request>);

    void transitionToState(LifecycleState) override;
    void awake() override;
    void coreWillEnd() override { removeServices(); }

    std::string toString() const;

    /// An asset's download has ended, well or badly, whoever began it. Emitted ahead of the requests' completions.
    Signal<const AssetIdentifier&> downloadEnded;

private:
    Service* find(ServiceName);

    LifecycleState state = LifecycleState::created;
    std::unique_ptr<WorkQueue> workQueue;

    /// Held to change `services`, and to use one of them off the main thread.
    std::mutex mutex;
    std::vector<std::unique_ptr<Service>> services;
};

} // namespace Kesto::Services
