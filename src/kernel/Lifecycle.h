#pragma once

#include "kernel/EnumNames.h"

namespace Kesto {

enum class LifecycleState { created, running, paused, suspended, shutdown };
constexpr auto enumNames(LifecycleState)
{
    return nameTable({"Created", "Running", "Paused", "Suspended", "Shutdown"});
}

/// A part that follows the core's lifecycle. Called on the main thread.
class ILifecycle {
public:
    virtual ~ILifecycle() = default;

    virtual void transitionToState(LifecycleState) {}
    virtual void awake() {}
    virtual void lowMemoryWarning() {}
    /// The core is about to destroy its members, all of which still stand: the last moment to join one's threads.
    virtual void coreWillEnd() {}
};

/// A part that the core calls once per frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void update() = 0;
};

} // namespace Kesto
