/*
 * Derives both the seconds and the wall time from one count, so that they move together. The count
 * is atomic, so other threads may read it while a test advances it.
 */
#pragma once

#include "engine/ports/Clock.h"

#include <atomic>

namespace Kesto::Testing {

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    void advance(double duration) { elapsed += duration; }

    double seconds() const override { return elapsed; }

    std::chrono::system_clock::time_point wallTime() const override
    {
        using namespace std::chrono;
        return epoch + duration_cast<system_clock::duration>(duration<double>(elapsed));
    }

private:
    // Taken once: after `advance(1.5)`, the wall time is 1.5 seconds past this.
    const std::chrono::system_clock::time_point epoch = std::chrono::system_clock::now();
    std::atomic<double> elapsed = 0;
};

} // namespace Kesto::Testing
