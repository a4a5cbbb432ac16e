/*
 * Offers synthesized clips for an action, or of bells alone, faded at both ends.
 */
#pragma once

#include "tour/Shots.h"

#include <vector>

namespace Kesto::Sample {

inline constexpr int sampleRate = 44100;

/// Mono samples in [-1, 1].
std::vector<float> soundOf(Action, float seconds);
std::vector<float> soundOfBells(float seconds);

} // namespace Kesto::Sample
