#pragma once

#include <chrono>

namespace Kesto {

/// The only source of time, so that a test can play minutes in milliseconds. Any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never goes back.
    virtual double seconds() const = 0;
    /// The calendar's time, for time stamps.
    virtual std::chrono::system_clock::time_point wallTime() const = 0;
};

} // namespace Kesto
