/*
 * Takes requests from a queue to the endpoint that handles them. `enqueue` and `returnToService`
 * post to the work queue, where `handleRequest` has `activate` find the handler and hold the
 * request, then stamps the start and calls the handler. A missing endpoint, a handler that returns
 * true and a caught exception each finish the request there; a false result leaves it waiting.
 */
#include "services/Service.h"

#include "kernel/VLogger.h"
#include "services/Manager.h"

namespace Kesto::Services {

Service::Service(ServiceName serviceName, Manager& manager)
    : name(serviceName)
    , workQueue(manager.commonServiceWorkQueue())
    , mainQueue(kernel().mainQueue)
{
    // Logs the name and not `*this`, whose typeid is still plain `Service` while the base is being
    // constructed.
    VLogger::trace(LogCategory::services, "{0} Service created", name);
}

void Service::enqueue(std::shared_ptr<Request> request)
{
    VLogger::trace(LogCategory::services, "{0} enqueue: {1}", *this, request);
    workQueue.dispatch(*this, [this, request = std::move(request)] { handleRequest(request); });
}

void Service::returnToService(std::shared_ptr<Request> request)
{
    VLogger::trace(LogCategory::services, "{0} return: {1}", *this, request);
    // A returned request takes the whole path again, so its start is stamped anew.
    workQueue.dispatchPriority(*this, [this, request = std::move(request)] { handleRequest(request); });
}

void Service::removeActiveRequest(const std::shared_ptr<Request>& request)
{
    const std::lock_guard lock(mutex);
    activeRequests.erase(request);
}

void Service::transitionToState(LifecycleState newState)
{
    VLogger::trace(LogCategory::services, "{0} transitioning state: {1} -> {2}", *this, state, newState);
    // Only the first move to running registers; a later return to running finds the endpoints in
    // place.
    if (state == LifecycleState::created && newState == LifecycleState::running)
        registerEndpointHandlers();
    state = newState;
}

void Service::awake()
{
    VLogger::trace(LogCategory::services, "{0} awake", *this);
}

std::string Service::toString() const
{
    return typeName(typeid(*this));
}

void Service::addEndpoint(const std::type_info& type, EndpointHandler handler)
{
    const std::lock_guard lock(mutex);
    // The first handler registered for a type stays; a second one is logged and dropped.
    if (endpoints.try_emplace(type, std::move(handler)).second)
        VLogger::trace(LogCategory::services, "Registering endpoint \"{0}\" with handler {1}", type, *this);
    else
        VLogger::error(LogCategory::services, "Attempt to register more than handler for endpoint: {0}", type);
}

Service::EndpointHandler Service::activate(const std::shared_ptr<Request>& request)
{
    const Request& typed = *request;
    const std::lock_guard lock(mutex);
    // `typeid` of the dereferenced request gives its dynamic type, so a class derived from a
    // registered one does not match.
    const auto endpoint = endpoints.find(typeid(typed));
    if (endpoint == endpoints.end())
        return nullptr;
    activeRequests.insert(request);
    // Returned as a copy, so that the handler runs without the lock, which `removeActiveRequest`
    // also takes.
    return endpoint->second;
}

void Service::handleRequest(const std::shared_ptr<Request>& request)
{
    VLogger::trace(LogCategory::services, "{0} handling request: {1}", *this, request);
    const EndpointHandler handler = activate(request);
    if (!handler) {
        const Request& typed = *request;
        return request->finishWithError(ServiceError("Endpoint not found for request type: {0}", typeid(typed)));
    }

    request->stampStartDate();
    try {
        if (handler(request))
            request->finish();
    } catch (const std::exception& exception) {
        if (kernel().throwExceptions)
            throw;
        ServiceError error("Exception thrown handling request {0}: {1}", *this, exception);
        error.exception = std::current_exception();
        VLogger::error(LogCategory::services, "{0}", error);
        request->finishWithError(std::move(error));
    }
}

} // namespace Kesto::Services
