#include "services/Request.h"

#include "core/Core.h"
#include "kernel/Guid.h"
#include "kernel/PrimitiveExtensions.h"
#include "kernel/VLogger.h"
#include "services/Manager.h"
#include "services/Service.h"

#include <ctime>

namespace Kesto::Services {

namespace {

using Clock = std::chrono::system_clock;

constexpr double unknownDuration = -1;

double secondsBetween(std::optional<Clock::time_point> start, std::optional<Clock::time_point> end)
{
    return start && end ? std::chrono::duration<double>(*end - *start).count() : unknownDuration;
}

std::string durationText(double seconds)
{
    return seconds == unknownDuration ? "(unfinished)" : secondsString(seconds);
}

std::string localText(Clock::time_point date)
{
    const std::time_t time = Clock::to_time_t(date);
    std::tm local{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T", localtime_r(&time, &local))};
}

} // namespace

Request::Request(ServiceName name)
    : serviceName(name)
    , guid(newGuid())
    , createDate(Clock::now())
{
}

void Request::send()
{
    core().serviceManager->routeToService(shared_from_this());
}

void Request::cancel()
{
    cancelled = true;
}

void Request::cancel(WorkQueue& queue, Completion callback)
{
    std::unique_lock lock(mutex);
    cancel();
    if (endDate) {
        lock.unlock();
        return queue.dispatch(std::move(callback));
    }
    sequel.cancelWorkQueue = &queue;
    std::swap(sequel.cancelCallback, callback);
}

void Request::addDependentRequest(std::shared_ptr<Request> dependent)
{
    const std::lock_guard lock(mutex);
    sequel.dependentRequests.push_back(std::move(dependent));
}

void Request::setCompletion(WorkQueue* queue, Callback<void(Request&)> completion)
{
    const std::lock_guard lock(mutex);
    sequel.completionQueue = queue;
    sequel.completion = std::move(completion);
}

void Request::stampStartDate()
{
    const std::lock_guard lock(mutex);
    startDate = Clock::now();
}

void Request::finishWithError(ServiceError failure)
{
    error = std::move(failure);
    finish();
}

void Request::finish()
{
    const auto self = shared_from_this();
    std::unique_lock lock(mutex);
    if (endDate)
        return;
    endDate = Clock::now();
    Sequel next = std::exchange(sequel, {});
    lock.unlock();

    for (const auto& dependent : next.dependentRequests)
        dependent->send();
    if (error)
        VLogger::error(LogCategory::services, "Request {0} finished with error: \"{1}\"", *this, error);
    else if (VLogger::canLog(LogCategory::services, LogLevel::trace))
        VLogger::trace(LogCategory::services, "Finishing request ({0}): {1}", lifespanString(), *this);
    if (service)
        service->removeActiveRequest(self);
    if (next.cancelWorkQueue)
        next.cancelWorkQueue->dispatch(std::move(next.cancelCallback));
    if (next.completionQueue || next.completion)
        dispatchCompletion(next.completionQueue, std::move(next.completion));
}

void Request::dispatchCompletion(WorkQueue* queue, Callback<void(Request&)> completion)
{
    if (!queue)
        return VLogger::error(LogCategory::services, "Completion Queue was null for request: {0}", *this);
    queue->dispatch(*queue, [self = shared_from_this(), completion = std::move(completion)] {
        VLogger::trace(LogCategory::services, "Executing completion handler for request: {0}", self);
        completion(*self);
    });
}

bool Request::isFinished() const
{
    const std::lock_guard lock(mutex);
    return endDate.has_value();
}

double Request::lifespan() const
{
    const std::lock_guard lock(mutex);
    return secondsBetween(createDate, endDate);
}

double Request::processingTime() const
{
    const std::lock_guard lock(mutex);
    return secondsBetween(startDate, endDate);
}

std::string Request::lifespanString() const
{
    return durationText(lifespan());
}

std::string Request::processingTimeString() const
{
    return durationText(processingTime());
}

std::string Request::toString() const
{
    return format("<{0} [{1}] \"{2}\">", typeName(typeid(*this)), localText(createDate), guid);
}

} // namespace Kesto::Services
