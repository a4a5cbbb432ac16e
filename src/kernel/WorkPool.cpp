#include "kernel/WorkPool.h"

#include "kernel/VLogger.h"

#include <algorithm>

namespace Kesto {

WorkPool::~WorkPool()
{
    // One worker may dispatch to the other, so both end before either is destroyed.
    deInit();
}

WorkQueue& WorkPool::getWorkQueue()
{
    const auto chosen = std::ranges::min_element(workers, {}, &WorkQueue::count);
    VLogger::trace(LogCategory::core, "WorkPool dispatching: {0}/{1} ({2})", chosen - workers.begin(), workers.size(),
        chosen->count());
    return *chosen;
}

void WorkPool::dispatch(WorkUnit unit)
{
    getWorkQueue().dispatch(std::move(unit));
}

void WorkPool::dispatch(const Owner& owner, std::function<void()> work)
{
    getWorkQueue().dispatch(owner, std::move(work));
}

void WorkPool::deInit()
{
    for (WorkQueue& worker : workers)
        worker.stop();
}

} // namespace Kesto
