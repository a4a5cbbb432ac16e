#pragma once

#include "kernel/WorkQueue.h"

#include <array>

namespace Kesto {

/// Two worker queues; each piece of work goes to the less loaded one, so two pieces may run in either order.
class WorkPool : public Owner {
public:
    ~WorkPool();

    WorkQueue& getWorkQueue();
    void dispatch(WorkUnit);
    void dispatch(const Owner&, std::function<void()>);

    /// Returns once the workers have finished what they were given; later work is never run.
    void deInit();

private:
    std::array<WorkQueue, 2> workers{WorkQueue("WorkPool 0"), WorkQueue("WorkPool 1")};
};

} // namespace Kesto
