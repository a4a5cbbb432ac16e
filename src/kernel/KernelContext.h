#pragma once

#include "kernel/Lifecycle.h"
#include "kernel/ObjectPool.h"
#include "kernel/WorkQueue.h"

namespace Kesto {

/// What the kernel's classes need of the running core. It is the current context for as long as it lives, and the
/// thread that made it is the main thread. There is one at a time.
class KernelContext : public Owner {
public:
    KernelContext();
    ~KernelContext();

    /// None without a core. Any thread.
    static KernelContext* current();

    /// Both take effect at the main queue's next drain, in the order of the calls; a listener is listed once.
    void addFrameUpdateListener(const Owner&, IUpdatable&);
    void removeFrameUpdateListener(IUpdatable&);

    /// Drains the main queue, then updates the frame listeners in the order they were listed.
    void update();

    ObjectPool objectPool;
    WorkQueue mainQueue;
    /// Whether a failing work unit raises on the main thread instead of being logged.
    std::atomic<bool> throwExceptions = false;
    std::atomic<bool> isIOSPlayer = false;

private:
    struct FrameListener {
        Lifetime owner;
        IUpdatable* listener;

        bool operator==(const FrameListener&) const = default;
    };

    std::vector<FrameListener> frameUpdateListeners;
};

/// The current context; throws without one.
KernelContext& kernel();

} // namespace Kesto
