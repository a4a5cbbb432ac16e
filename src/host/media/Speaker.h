#pragma once

#include "host/media/Sound.h"

#include <cstdint>
#include <optional>

namespace Kesto {
class Clock;
}

namespace Kesto::Host {

class Mixer;

/// Drives the mixer: from the sound device, which is opened when there is first something to play, or by the clock
/// where there is none. Main thread.
class Speaker {
public:
    Speaker(Mixer&, const Clock&);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Leaves the device alone: from now on the mixer keeps in lockstep with the clock, and plays to `listener`.
    void divert(SoundListener listener) { diversion = std::move(listener); }
    /// While suspended, nothing is heard and the time of every stream stands still.
    void setSuspended(bool);

    /// Once a frame.
    void update();

private:
    void openDevice();
    void runDevice(bool);
    void mixByClock(std::int64_t count);

    Mixer& mixer;
    const Clock& clock;
    SoundListener diversion;
    /// None until it has been tried; 0 when that failed.
    std::optional<std::uint32_t> device;
    bool deviceRuns = false;
    bool suspended = false;
    std::int64_t lastReading;
    std::vector<Sample> scratch;
};

} // namespace Kesto::Host
