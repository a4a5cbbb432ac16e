#pragma once

#include "core/Communicator.h"
#include "kernel/Lazy.h"

#include <queue>

namespace Kesto {

class Connectivity;

/// Runs routines for objects that are no components themselves.
class RoutineHelper final : public Component {
public:
    RoutineHandle create(Routine routine) { return startRoutine(std::move(routine)); }
    void stop(RoutineHandle handle) { handle.stop(); }
};

/// Spreads actions over time: each `update` runs the oldest one. Main thread.
class ThreadHelper {
public:
    void add(Callback<void()> action) { actions.push(std::move(action)); }
    void update();

private:
    std::queue<Callback<void()>> actions;
};

/// The device's acceleration along its y axis, smoothed over updates that come sixty times a second.
class Accelerometer {
public:
    Accelerometer();

    void update();

    float y;
};

/// Hands out the small helpers that any part may need, as `core().injector`. They end with the core.
class Injector {
public:
    Injector();
    ~Injector();

    /// The one exception: it is the device's, and keeps its verdict from one core to the next.
    Connectivity& connectionVerifier() const;

    MockCommunicator communicator;
    ThreadHelper threadHelper;
    Lazy<Accelerometer> accelerometer;
    Lazy<RoutineHelper> routineHelper;
};

} // namespace Kesto
