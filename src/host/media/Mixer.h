#pragma once

#include "host/media/Voice.h"

#include <mutex>
#include <span>
#include <vector>

namespace Kesto::Host {

/// Sums all voices. Mixing is also what moves their time on, so it must be called whether or not anyone listens.
/// Voices are added and removed on the main thread; mixing may happen on another.
class Mixer {
public:
    void add(Voice&);
    void remove(Voice&);
    bool isIdle() const { return voices.empty(); }

    void mix(std::span<Sample> output, Pacing);

private:
    std::mutex mutex;
    std::vector<Voice*> voices;
};

} // namespace Kesto::Host
