#include "engine/Engine.h"
#include "host/LinuxHost.h"
#include "host/Options.h"
#include "host/SystemClock.h"

#include <iostream>

int main(int argc, char** argv)
{
    using Kesto::Host::Options;
    const auto parsed = Options::parse(argc, argv, std::cout, std::cerr);
    if (const auto* exit = std::get_if<Options::Exit>(&parsed))
        return exit->status;

    Kesto::Host::SystemClock clock;
    const Kesto::Host::LinuxHost host(clock, std::get<Options>(parsed));
    Kesto::Engine engine(host.ports());
    engine.runFrame();
    return engine.exitStatus().value_or(0);
}
