/*
 * Moves the mixer on by one of two means. Once a frame, update() reads the clock, opens a sound
 * device when voices first need one, and then either lets SDL's audio thread pull stretches
 * through the callback or, without a device, mixes as many samples as the clock has advanced. The
 * callback keeps a pointer to the mixer, so the mixer must outlive the speaker.
 */
#include "host/media/Speaker.h"

#include "engine/Log.h"
#include "engine/ports/Clock.h"
#include "host/media/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace Kesto::Host {

namespace {

/// About 11 ms, which is also how far a picture can be ahead of its sound.
constexpr Uint16 samplesPerBuffer = 512;
/// A longer frame was a stall of the app, which the media sit out.
constexpr std::int64_t longestFrame = toSamples(0.5);

} // namespace

Speaker::Speaker(Mixer& mixer, const Clock& clock)
    : mixer(mixer)
    , clock(clock)
    , lastReading(toSamples(clock.seconds()))
{
}

Speaker::~Speaker()
{
    if (device.value_or(0)) {
        SDL_CloseAudioDevice(*device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Speaker::setSuspended(bool wanted)
{
    suspended = wanted;
    if (suspended)
        runDevice(false);
}

void Speaker::update()
{
    const std::int64_t reading = toSamples(clock.seconds());
    // Taken even while idle or suspended, so that such time is not made up later. A frame of 2 s
    // gives 96000 samples, of which mixByClock() gets 24000.
    const std::int64_t elapsed = reading - std::exchange(lastReading, reading);
    const bool isNeeded = !mixer.isIdle() && !suspended;
    if (isNeeded && !diversion && !device)
        openDevice();

    if (device.value_or(0))
        runDevice(isNeeded);
    else if (isNeeded)
        mixByClock(std::min(elapsed, longestFrame));
}

void Speaker::openDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = samplesPerBuffer;
    wanted.userdata = &mixer;
    wanted.callback = [](void* mixer, Uint8* bytes, int size) {
        const std::span output(reinterpret_cast<Sample*>(bytes), static_cast<size_t>(size) / sizeof(Sample));
        static_cast<Mixer*>(mixer)->mix(output, Pacing::realTime);
    };

    const bool isReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts to the wanted form, on which the callback's cast to
    // Sample relies. A failure leaves 0, not none, so update() does not try again.
    device = isReady ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (*device)
        return;
    writeLog(std::string("No sound device, so the tour runs silently: ") + SDL_GetError());
    if (isReady)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::runDevice(bool run)
{
    // SDL opens a device paused, which matches the initial value of deviceRuns.
    if (device.value_or(0) && std::exchange(deviceRuns, run) != run)
        SDL_PauseAudioDevice(*device, !run);
}

void Speaker::mixByClock(std::int64_t count)
{
    scratch.resize(static_cast<size_t>(count));
    mixer.mix(scratch, diversion ? Pacing::lockstep : Pacing::realTime);
    if (diversion)
        diversion(scratch);
}

} // namespace Kesto::Host
