#include "kernel/WorkQueue.h"

#include "kernel/KernelContext.h"
#include "kernel/VLogger.h"

#include <pthread.h>

namespace Kesto {

WorkQueue::WorkQueue()
    : name("Main Thread")
    , manualUpdate(true)
    , threadId(std::this_thread::get_id())
{
}

WorkQueue::WorkQueue(std::string threadName, std::chrono::milliseconds waitPeriod)
    : name(std::move(threadName))
    , manualUpdate(false)
    , thread([this, waitPeriod] { runThread(waitPeriod); })
{
}

WorkQueue::~WorkQueue()
{
    stop();
}

void WorkQueue::dispatch(WorkUnit unit)
{
    append(normalQueue, std::move(unit));
}

void WorkQueue::dispatch(const Owner& owner, std::function<void()> work)
{
    dispatch({owner, std::move(work)});
}

void WorkQueue::dispatchPriority(WorkUnit unit)
{
    append(priorityQueue, std::move(unit));
}

void WorkQueue::dispatchPriority(const Owner& owner, std::function<void()> work)
{
    dispatchPriority({owner, std::move(work)});
}

void WorkQueue::addBeforeUpdate(const Owner& owner, std::function<void()> hook)
{
    const std::lock_guard lock(mutex);
    beforeUpdate.emplace_back(owner, std::move(hook));
}

void WorkQueue::update()
{
    if (manualUpdate)
        drain();
    else
        VLogger::error(LogCategory::core, "Invalid attempt to call Update() on work queue: {0}", *this);
}

void WorkQueue::stop()
{
    // Destroyed outside the lock: what a unit holds may dispatch as it dies.
    Units droppedNormal;
    Units droppedPriority;
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        if (manualUpdate) {
            droppedNormal.swap(normalQueue);
            droppedPriority.swap(priorityQueue);
        }
    }
    workArrived.notify_one();
    if (!isCurrentThread() && thread.joinable())
        thread.join();
}

std::size_t WorkQueue::count() const
{
    const std::lock_guard lock(mutex);
    return normalQueue.size();
}

std::size_t WorkQueue::priorityCount() const
{
    const std::lock_guard lock(mutex);
    return priorityQueue.size();
}

bool WorkQueue::isCurrentThread() const
{
    return threadId.load() == std::this_thread::get_id();
}

std::string WorkQueue::toString() const
{
    return format("<Work Queue ({0}): normalCount = {1}, priorityCount = {2}>", name, count(), priorityCount());
}

void WorkQueue::append(Units& units, WorkUnit unit)
{
    if (!unit)
        return;
    // Notifying under the lock: once it is released, the unit may run and lead to the queue's destruction.
    const std::lock_guard lock(mutex);
    if (isStopping)
        return;
    units.push_back(std::move(unit));
    workArrived.notify_one();
}

void WorkQueue::runThread(std::chrono::milliseconds waitPeriod)
{
    constexpr std::size_t longestThreadName = 15;
    pthread_setname_np(pthread_self(), name.substr(0, longestThreadName).c_str());
    threadId = std::this_thread::get_id();

    const auto hasWork = [this] { return !normalQueue.empty() || !priorityQueue.empty(); };
    while (true) {
        drain();
        std::unique_lock lock(mutex);
        workArrived.wait_for(lock, waitPeriod, [&] { return isStopping || hasWork(); });
        if (isStopping && !hasWork())
            return;
    }
}

void WorkQueue::drain()
{
    for (std::size_t index = 0;; ++index) {
        std::unique_lock lock(mutex);
        if (index >= beforeUpdate.size())
            break;
        const UpdateHook& hook = beforeUpdate[index];
        lock.unlock();
        run(hook);
    }
    runDry(priorityQueue);
    runDry(normalQueue);
}

void WorkQueue::runDry(Units& units)
{
    while (true) {
        std::unique_lock lock(mutex);
        if (units.empty())
            return;
        const WorkUnit unit = std::move(units.front());
        units.pop_front();
        lock.unlock();
        run(unit);
    }
}

void WorkQueue::run(const WorkUnit& unit)
{
    try {
        unit();
    } catch (const std::exception& exception) {
        KernelContext* context = KernelContext::current();
        if (!context || !context->throwExceptions) {
            VLogger::error(LogCategory::core, "Exception executing work in {0}: {1}", *this, exception);
            return;
        }
        if (this == &context->mainQueue)
            throw;
        context->mainQueue.dispatch(
            context->mainQueue, [failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
}

} // namespace Kesto
