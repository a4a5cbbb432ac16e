/*
 * Gives elapsed time from the steady clock, which setting the system's time does not move, and
 * calendar time from the system clock.
 */
#pragma once

#include "engine/ports/Clock.h"

namespace Kesto::Host {

class SystemClock final : public Clock {
public:
    double seconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::chrono::system_clock::time_point wallTime() const override { return std::chrono::system_clock::now(); }
};

} // namespace Kesto::Host
