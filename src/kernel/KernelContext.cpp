#include "kernel/KernelContext.h"

#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

#include <algorithm>

namespace Kesto {

namespace {
std::atomic<KernelContext*> currentContext = nullptr;
} // namespace

KernelContext::KernelContext()
{
    if (currentContext)
        throw KestoException("A kernel context exists already");
    currentContext = this;
}

KernelContext::~KernelContext()
{
    mainQueue.stop();
    currentContext = nullptr;
}

KernelContext* KernelContext::current()
{
    return currentContext;
}

void KernelContext::addFrameUpdateListener(const Owner& owner, IUpdatable& listener)
{
    VLogger::trace(LogCategory::core, "Adding frame update listener: {0}", listener);
    // The list is looked at when the unit runs, not at the call: a listener added twice before a drain would otherwise
    // be updated twice a frame, and one removed and added again would be dropped although it was added last.
    mainQueue.dispatch(owner, [this, entry = FrameListener{owner.lifetime(), &listener}] {
        if (std::ranges::find(frameUpdateListeners, entry) == frameUpdateListeners.end())
            frameUpdateListeners.push_back(entry);
    });
}

void KernelContext::removeFrameUpdateListener(IUpdatable& listener)
{
    VLogger::trace(LogCategory::core, "Removing frame update listener: {0}", listener);
    mainQueue.dispatch(*this, [this, address = &listener] {
        std::erase_if(frameUpdateListeners, [&](const FrameListener& entry) { return entry.listener == address; });
    });
}

void KernelContext::update()
{
    mainQueue.update();
    std::erase_if(frameUpdateListeners, [](const FrameListener& entry) { return !entry.owner.isAlive(); });
    for (const FrameListener& entry : frameUpdateListeners) {
        if (entry.owner.isAlive())
            entry.listener->update();
    }
}

KernelContext& kernel()
{
    if (KernelContext* context = KernelContext::current())
        return *context;
    throw KestoException("There is no core");
}

} // namespace Kesto
