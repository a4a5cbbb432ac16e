#pragma once

#include <string>

namespace Kesto {

/// Measures real time, whatever the time scale. A plain value that any thread may read.
class Stopwatch {
public:
    Stopwatch();

    void reset();
    float elapsedSeconds() const;
    /// In seconds; negative when this one started first.
    float deltaStartTime(const Stopwatch& other) const;
    /// "2500.00 ms"
    std::string elapsedTime() const;
    /// `elapsedTime`, then `reset`.
    std::string lapTime();

private:
    double startTime;
};

} // namespace Kesto
