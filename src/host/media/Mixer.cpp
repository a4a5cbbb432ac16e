#include "host/media/Mixer.h"

#include <algorithm>

namespace Kesto::Host {

namespace {

/// Shorter than any frame of video, so that no voice needs more than its queue holds.
constexpr size_t longestStretch = 512;

} // namespace

void Mixer::add(Voice& voice)
{
    std::scoped_lock lock(mutex);
    voices.push_back(&voice);
}

void Mixer::remove(Voice& voice)
{
    std::scoped_lock lock(mutex);
    std::erase(voices, &voice);
}

void Mixer::mix(std::span<Sample> output, Pacing pacing)
{
    std::ranges::fill(output, Sample{});
    std::scoped_lock lock(mutex);
    for (Voice* voice : voices) {
        for (size_t start = 0; start < output.size(); start += longestStretch)
            voice->mixInto(output.subspan(start, std::min(longestStretch, output.size() - start)), pacing);
    }
    for (Sample& sample : output)
        sample = {std::clamp(sample.left, -1.0f, 1.0f), std::clamp(sample.right, -1.0f, 1.0f)};
}

} // namespace Kesto::Host
