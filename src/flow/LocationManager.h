#pragma once

#include "engine/Owner.h"
#include "kernel/Lifecycle.h"

namespace Kesto {

/// Publishes the device's position in the global state, keeping the location service on only from one poll to the
/// next. No feature needs a position yet, so nothing polls and the visitor is never located.
class LocationManager final : public Owner, public ILifecycle, public IUpdatable {
public:
    /// Metres.
    static constexpr float locationAccuracy = 10;
    /// Seconds.
    static constexpr double pollingInterval = 5;
    static constexpr double pollingTimeout = 20;

    void update() override {}

    /// Polls if the user allows it and the interval has passed.
    void checkForLocationPoll();
    void pollLocation();

private:
    double lastPollTime = 0;
    double serviceStartTime = 0;
};

} // namespace Kesto
