/*
 * Synthesizes sound from plain functions of time. record calls its source once for each sample;
 * soundOf gives it the mix that sampleOf makes of rush, birdCalls and bells, and soundOfBells
 * gives it the bells alone. Nothing is carried from one sample to the next.
 */
#include "recipe/Sound.h"

#include "recipe/Math.h"

namespace Kesto::Sample {

namespace {

float tone(float hertz, float time)
{
    return std::sin(2 * pi * hertz * time);
}

float bells(float time)
{
    constexpr std::array notes{415.3f, 329.6f, 370.0f, 246.9f, 329.6f};
    constexpr std::array partials{0.5f, 1.0f, 1.19f, 1.5f, 2.0f, 2.66f, 4.0f};
    float sum = 0;
    // Earlier strokes ring on under later ones: at 2 seconds three sound, aged 2.0, 1.1 and 0.2.
    for (size_t stroke = 0; stroke < notes.size() && time > 0.9f * float(stroke); ++stroke) {
        const float age = time - 0.9f * float(stroke);
        for (const float partial : partials)
            sum += tone(notes[stroke] * partial, age) * std::exp(-age * (0.5f + partial)) * std::min(age * 400, 1.0f);
    }
    return 0.07f * sum;
}

/// A call that slides down from `hertz`, lasts `length` seconds and comes in bursts.
float birdCalls(float time, float hertz, float length)
{
    // A turn is a call and a pause: a length of 0.09 gives 0.09 seconds of sound and 0.054 of
    // silence.
    const float turn = time / (length * 1.6f);
    const float age = fract(turn) * length * 1.6f;
    if (age > length || noise({std::floor(turn) * 0.4f, hertz, 0}) < 0.5f)
        return 0;
    // tone multiplies this by the age again, so the heard pitch falls by 30 percent over the call,
    // not 15.
    const float pitch = hertz * (0.9f + 0.25f * cellNoise(turn, 0)) * (1 - 0.15f * age / length);
    return 0.05f * std::sin(pi * age / length) * (tone(pitch, age) + 0.3f * tone(2 * pitch, age));
}

/// Noise with nothing much above `hertz`.
float rush(float time, float hertz)
{
    // Two random values per period, with cell + 1 starting the next cell so that there is no jump.
    // Time must not be negative, as cell is unsigned.
    const double position = double(time) * hertz * 2;
    const auto cell = uint32_t(position);
    return mix(Random(cell)(-1, 1), Random(cell + 1)(-1, 1), smoothstep(0.0f, 1.0f, float(position - cell)));
}

float sampleOf(Action action, float time)
{
    const float breeze = 0.03f * rush(time, 170) * (1.3f + rush(time, 0.3f));
    const float lapping = 0.06f * rush(time, 650) * std::abs(rush(time, 1.4f));
    switch (action) {
    case Action::balloons:
        return breeze + birdCalls(time, 3300, 0.09f)
            + 0.13f * (rush(time, 420) + 0.4f * rush(time, 1900)) * smoothstep(0.15f, 0.35f, std::sin(time * 1.6f));
    case Action::doves:
        return breeze + bells(time) + 0.03f * rush(time, 900) * std::abs(tone(3, time));
    case Action::fountain:
        return 0.06f * rush(time, 3600) * (1.2f + 0.5f * rush(time, 22)) + lapping + birdCalls(time, 3600, 0.08f);
    default:
        return breeze + lapping + birdCalls(time, 1400, 0.32f);
    }
}

std::vector<float> record(float seconds, const std::function<float(float)>& source)
{
    constexpr float fade = 0.1f;
    std::vector<float> samples(size_t(seconds * sampleRate));
    for (size_t index = 0; index < samples.size(); ++index) {
        const float time = float(index) / sampleRate;
        // Ramps over 0.1 seconds at both ends to avoid clicks; a clip under 0.2 seconds never
        // reaches full level.
        samples[index] = source(time) * std::min(std::min(time, seconds - time) / fade, 1.0f);
    }
    return samples;
}

} // namespace

std::vector<float> soundOf(Action action, float seconds)
{
    return record(seconds, [action](float time) { return 2 * sampleOf(action, time); });
}

std::vector<float> soundOfBells(float seconds)
{
    return record(seconds, bells);
}

} // namespace Kesto::Sample
