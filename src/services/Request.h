#pragma once

#include "kernel/KernelContext.h"
#include "services/ServiceError.h"
#include "services/ServiceName.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Kesto::Services {

class Service;

/// A piece of work for a service: its inputs, and later its results or its one error. It is sent once and finished
/// once; a retry is a new request. From `send` until the completion runs, the members belong to the service.
///
/// Any thread may be the last to let go of a request, so it must not own what only the main thread may destroy.
class Request : public std::enable_shared_from_this<Request> {
public:
    explicit Request(ServiceName);
    virtual ~Request() = default;

    void send();

    /// Asks the service to stop at its next checkpoint; many have none. The callback runs on `queue` when the request
    /// has finished, ahead of the completion, and also when it had finished already. A later callback takes the place
    /// of an earlier one that has not run.
    void cancel();
    void cancel(WorkQueue& queue, Completion callback);
    bool isCancelled() const { return cancelled; }

    /// It is sent when this request finishes.
    void addDependentRequest(std::shared_ptr<Request>);

    /// For the service, on any thread.
    void finish();
    void finishWithError(ServiceError);
    bool isFinished() const;

    /// Seconds from the creation, or from the last entry into a handler, to the finish; -1 when either has not come.
    double lifespan() const;
    double processingTime() const;
    std::string lifespanString() const;
    std::string processingTimeString() const;

    virtual std::string toString() const;

    const ServiceName serviceName;
    const std::string guid;
    std::optional<ServiceError> error;

protected:
    void setCompletion(WorkQueue*, Callback<void(Request&)>);

private:
    friend class Manager;
    friend class Service;

    using Date = std::chrono::system_clock::time_point;

    /// What the finish sets off. It leaves the request then, so that each callback dies on its own queue.
    struct Sequel {
        std::vector<std::shared_ptr<Request>> dependentRequests;
        WorkQueue* cancelWorkQueue = nullptr;
        Completion cancelCallback;
        WorkQueue* completionQueue = nullptr;
        Callback<void(Request&)> completion;
    };

    void stampStartDate();
    void dispatchCompletion(WorkQueue*, Callback<void(Request&)>);

    const Date createDate;
    Handle<Service> service;
    std::atomic<bool> cancelled = false;

    mutable std::mutex mutex;
    std::optional<Date> startDate;
    std::optional<Date> endDate;
    Sequel sequel;
};

/// The base of each kind of request; it hands the completion the request as what it is:
///
///     GetInstitutionRequest::make(id)->send(*this, [this](GetInstitutionRequest& request) { ... });
template<typename Self, ServiceName name>
class RequestOf : public Request {
public:
    using CompletionHandler = std::function<void(Self&)>;

    RequestOf()
        : Request(name)
    {
    }

    template<typename... Arguments>
    static std::shared_ptr<Self> make(Arguments&&... arguments)
    {
        return std::make_shared<Self>(std::forward<Arguments>(arguments)...);
    }

    /// On a queue with a thread of its own, the owner has to outlive that thread.
    void onCompletion(WorkQueue* queue, const Owner& owner, CompletionHandler handler)
    {
        setCompletion(
            queue, {owner, [handler = std::move(handler)](Request& self) { handler(static_cast<Self&>(self)); }});
    }

    using Request::send;

    /// The completion runs on the main queue.
    void send(const Owner& owner, CompletionHandler handler) { send(kernel().mainQueue, owner, std::move(handler)); }

    void send(WorkQueue& queue, const Owner& owner, CompletionHandler handler)
    {
        onCompletion(&queue, owner, std::move(handler));
        send();
    }
};

} // namespace Kesto::Services
