/*
 * Keeps what the harness's mixer reports in one row of samples, whose index 0 is the clock's time
 * at construction. `peak` and `tone` look back from the present, while `onset` looks forward from
 * a given time. Places outside the row read as silence, so none of them has to check bounds.
 */
#include "support/SoundRecorder.h"

#include "support/Harness.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace Kesto::Testing {

using Host::Sample;
using Host::toSamples;
using Host::toSeconds;

SoundRecorder::SoundRecorder(Harness& harness)
    : harness(harness)
    , start(toSamples(harness.clock.seconds()))
{
    harness.soundMixed.connect(*this, [this](std::span<const Sample> stretch) {
        // Nothing is mixed while nothing plays: that time is silence.
        samples.resize(static_cast<size_t>(std::max<std::int64_t>(now() - std::ssize(stretch), 0)));
        // The stretch ends at the present: with the clock at sample 1000 and 200 coming in, the
        // row has just been made 800 long.
        samples.insert(samples.end(), stretch.begin(), stretch.end());
    });
}

float SoundRecorder::peak(double seconds, std::optional<Ear> ear) const
{
    float highest = 0;
    for (auto end = now(), place = end - toSamples(seconds); place < end; ++place) {
        const auto [left, right] = at(place);
        // An empty `ear` equals neither side, so both count.
        highest = std::max({highest, ear == Ear::right ? 0 : std::abs(left), ear == Ear::left ? 0 : std::abs(right)});
    }
    return highest;
}

float SoundRecorder::tone(double hertz, double seconds) const
{
    const std::int64_t count = toSamples(seconds);
    std::complex<double> sum;
    for (auto end = now(), place = end - count; place < end; ++place) {
        const auto [left, right] = at(place);
        // A Fourier sum at a single frequency. A tone of amplitude a in both ears adds up to 2a,
        // of which this rotation catches half, so the mean is a. Over 0.1 seconds, tones that are
        // different multiples of 10 Hz do not disturb each other.
        sum += double{left + right} * std::polar(1.0, 2 * std::numbers::pi * hertz * toSeconds(place));
    }
    return static_cast<float>(std::abs(sum) / static_cast<double>(count));
}

std::optional<double> SoundRecorder::onset(double since, float level) const
{
    // A `since` from before the recorder existed gives negative places, which are silent.
    for (auto place = toSamples(since) - start; place < std::ssize(samples); ++place) {
        if (const auto [left, right] = at(place); std::max(std::abs(left), std::abs(right)) > level)
            return toSeconds(start + place);
    }
    return std::nullopt;
}

std::int64_t SoundRecorder::now() const
{
    return toSamples(harness.clock.seconds()) - start;
}

Sample SoundRecorder::at(std::int64_t place) const
{
    return place >= 0 && place < std::ssize(samples) ? samples[static_cast<size_t>(place)] : Sample{};
}

} // namespace Kesto::Testing
