#pragma once

#include "services/Request.h"

#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace Kesto::Services {

class Manager;

/// Handles the requests that bear its name, each by the endpoint of its exact type. All services share one thread,
/// so no two handlers run at once. The manager joins that thread before it destroys a service.
class Service : public ILifecycle, public Owner {
public:
    Service(ServiceName, Manager&);

    void enqueue(std::shared_ptr<Request>);
    /// Has a waiting request handled once more, ahead of new ones. Any thread.
    void returnToService(std::shared_ptr<Request>);
    void removeActiveRequest(const std::shared_ptr<Request>&);

    void transitionToState(LifecycleState) override;
    void awake() override;

    std::string toString() const;

    const ServiceName name;

protected:
    /// Called once, at the first move to running.
    virtual void registerEndpointHandlers() = 0;

    /// The handler returns true when the request is finished now, and false when something finishes it later.
    template<typename Self, typename Type>
    void registerEndpointHandler(bool (Self::*handler)(const std::shared_ptr<Type>&))
    {
        addEndpoint(typeid(Type), [self = static_cast<Self*>(this), handler](const std::shared_ptr<Request>& request) {
            return (self->*handler)(std::static_pointer_cast<Type>(request));
        });
    }

    WorkQueue& workQueue;
    WorkQueue& mainQueue;

private:
    using EndpointHandler = std::function<bool(const std::shared_ptr<Request>&)>;

    void addEndpoint(const std::type_info&, EndpointHandler);
    EndpointHandler activate(const std::shared_ptr<Request>&);
    void handleRequest(const std::shared_ptr<Request>&);

    LifecycleState state = LifecycleState::created;

    std::mutex mutex;
    std::unordered_map<std::type_index, EndpointHandler> endpoints;
    /// Those that have entered a handler, held here until they finish.
    std::unordered_set<std::shared_ptr<Request>> activeRequests;
};

} // namespace Kesto::Services
