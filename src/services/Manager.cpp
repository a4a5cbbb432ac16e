/*
 * Keeps the list of services, finds the one that a request names and hands the request over while
 * holding the mutex. State changes and awakening are passed on to the services in the order they
 * were added.
 */
#include "services/Manager.h"

#include "kernel/VLogger.h"
#include "services/Service.h"

#include <algorithm>

namespace Kesto::Services {

Manager::Manager() = default;

Manager::~Manager()
{
    removeServices();
}

WorkQueue& Manager::commonServiceWorkQueue()
{
    if (!workQueue)
        workQueue = std::make_unique<WorkQueue>("Common Services Queue");
    return *workQueue;
}

void Manager::addService(std::unique_ptr<Service> service)
{
    const std::lock_guard lock(mutex);
    // The first service of a name stays; a second one is destroyed when this returns.
    if (find(service->name))
        VLogger::error(LogCategory::services, "Attempt to register service more than once: {0}", service->name);
    else
        services.push_back(std::move(service));
}

void Manager::removeServices()
{
    // The order matters. The queue stops first, so that none of its work runs on a service being
    // destroyed. The list is emptied under the lock but destroyed outside it, as a destructor that
    // routed a request would otherwise lock the mutex twice. The queue itself goes last, because
    // services may still refer to it. A second call finds nothing to do.
    if (workQueue)
        workQueue->stop();

    std::unique_lock lock(mutex);
    auto removed = std::exchange(services, {});
    lock.unlock();

    removed.clear();
    workQueue.reset();
}

void Manager::routeToService(std::shared_ptr<Request> request)
{
    std::unique_lock lock(mutex);
    if (Service* service = find(request->serviceName)) {
        VLogger::trace(LogCategory::services, "Routing request {0} to service: {1}", request, service);
        request->service = service;
        // Still under the lock, so the service cannot be removed between being found and being
        // used.
        return service->enqueue(request);
    }
    // Released first, because finishing the request may run code that routes another one, and this
    // mutex is not recursive.
    lock.unlock();

    ServiceError error("Service not found: {0}", request->serviceName);
    VLogger::error(LogCategory::services, "{0}", error);
    request->finishWithError(std::move(error));
}

void Manager::returnToService(std::shared_ptr<Request> request)
{
    const std::lock_guard lock(mutex);
    // If the service has gone, the request is dropped without an error.
    if (Service* service = find(request->serviceName)) {
        VLogger::trace(LogCategory::services, "Returning request {0} to service: {1}", request, service);
        service->returnToService(request);
    }
}

void Manager::transitionToState(LifecycleState newState)
{
    if (newState == state)
        return;
    VLogger::trace(LogCategory::services, "Service manager transitioning state: {0} -> {1}", state, newState);
    for (const auto& service : services)
        service->transitionToState(newState);
    state = newState;
}

void Manager::awake()
{
    for (const auto& service : services)
        service->awake();
}

std::string Manager::toString() const
{
    return format("<{0} state = {1}>", typeName(typeid(*this)), state);
}

Service* Manager::find(ServiceName name)
{
    // The callers hold the mutex, and the pointer is good only while they do.
    const auto found = std::ranges::find(services, name, &Service::name);
    return found == services.end() ? nullptr : found->get();
}

} // namespace Kesto::Services
