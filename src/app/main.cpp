#include "engine/Engine.h"
#include "host/LinuxHost.h"
#include "host/SystemClock.h"

int main()
{
    Kesto::Host::SystemClock clock;
    const Kesto::Host::LinuxHost host(clock);
    Kesto::Engine engine(host.ports());
    engine.runFrame();
    return engine.exitStatus().value_or(0);
}
