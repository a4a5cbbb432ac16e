#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Kesto::Host {

/// All sound is mixed at this many samples a second.
inline constexpr int sampleRate = 48000;

struct Sample {
    float left = 0;
    float right = 0;
};

/// Is given each stretch that has been mixed, which ends at the present moment.
using SoundListener = std::function<void(std::span<const Sample>)>;

/// A stretch of a medium's sound.
struct SoundChunk {
    /// In samples from the medium's start.
    std::int64_t start = 0;
    std::vector<Sample> samples;

    std::int64_t end() const { return start + std::ssize(samples); }
};

constexpr double toSeconds(std::int64_t samples)
{
    return static_cast<double>(samples) / sampleRate;
}

/// Times come from files, so any value is taken and brought within a year.
constexpr std::int64_t toSamples(double seconds)
{
    constexpr double year = 365.0 * 24 * 3600;
    const double bounded = seconds > -year ? (seconds < year ? seconds : year) : -year;
    return static_cast<std::int64_t>(bounded * sampleRate + (bounded < 0 ? -0.5 : 0.5));
}

} // namespace Kesto::Host
