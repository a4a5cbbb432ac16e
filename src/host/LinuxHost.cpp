#include "host/LinuxHost.h"

namespace Kesto::Host {

struct LinuxHost::Parts {
    Clock& clock;
};

LinuxHost::LinuxHost(Clock& clock)
    : parts(std::make_unique<Parts>(Parts{clock}))
{
}

LinuxHost::~LinuxHost() = default;

Ports LinuxHost::ports() const
{
    Ports ports;
    ports.clock = &parts->clock;
    return ports;
}

} // namespace Kesto::Host
