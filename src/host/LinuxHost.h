#pragma once

#include "engine/ports/Ports.h"
#include "host/media/Sound.h"

#include <memory>

namespace Kesto::Host {

class Display;
struct NetworkPolicy;
struct Options;

/// Owns the Linux implementation of every port. It must outlive the engine that it serves.
class LinuxHost {
public:
    /// All of the host keeps the time of `clock`, which outlives it, as `display` does.
    LinuxHost(Clock& clock, Display& display, const Options&);
    ~LinuxHost();

    Ports ports() const;

    /// A change holds for the requests and streams that start afterwards.
    NetworkPolicy& networkPolicy();
    /// Plays all sound to `listener` in place of the sound device, in lockstep with the clock.
    void divertSound(SoundListener listener);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace Kesto::Host
