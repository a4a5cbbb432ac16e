/*
 * Runs the small helpers that live as long as the core: a queue that releases one action per
 * update, a smoothed acceleration reading, and lazily made helpers that are torn down with their
 * owner.
 */
#include "core/Injector.h"

#include "engine/Engine.h"
#include "engine/ports/Device.h"
#include "kernel/EngineHelpers.h"

namespace Kesto {

void ThreadHelper::update()
{
    if (actions.empty())
        return;
    // The action leaves the queue before it runs, so one that adds another finds the queue
    // consistent, and the new one waits for a later update.
    const auto action = std::move(actions.front());
    actions.pop();
    action();
}

Accelerometer::Accelerometer()
    : y(engine().ports.device->accelerationY())
{
}

void Accelerometer::update()
{
    constexpr float updateInterval = 1.0f / 60;
    constexpr float lowPassKernelWidthInSeconds = 0.15f;
    // Each step closes (1/60)/0.15, about 0.11, of the gap: with a steady reading of 1, y goes
    // from 0 to 0.11, then 0.21.
    y += (engine().ports.device->accelerationY() - y) * updateInterval / lowPassKernelWidthInSeconds;
}

Injector::Injector()
    : accelerometer([] { return std::make_unique<Accelerometer>(); })
    , routineHelper(EngineHelpers::lazyComponent<RoutineHelper>("RoutineHelper"))
{
}

Injector::~Injector()
{
    // Only a helper that exists has routines to stop, and they end before the component does.
    if (routineHelper.hasValue())
        routineHelper.value().stopAllRoutines();
    routineHelper.destroy();
}

Connectivity& Injector::connectionVerifier() const
{
    return *engine().ports.connectivity;
}

} // namespace Kesto
