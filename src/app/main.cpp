#include "app/App.h"
#include "engine/Engine.h"
#include "host/DesktopDisplay.h"
#include "host/LinkSocket.h"
#include "host/LinuxHost.h"
#include "host/MachineFacts.h"
#include "host/Options.h"
#include "host/SystemClock.h"
#include "kernel/VLogger.h"

#include <iostream>

using namespace Kesto;

namespace {

void handOverToRunningApp(const Host::Options& options)
{
    if (options.link.empty())
        throw std::runtime_error("the app is running already on " + Host::dataFolderOf(options.dataFolder).string());
    if (!Host::LinkSocket::send(options.dataFolder, options.link))
        throw std::runtime_error("the app is running already, and did not take the link");
}

int run(const Host::Options& options)
{
    const Host::DataFolderLock lock(options.dataFolder);
    if (lock.isHeldByAnother()) {
        handOverToRunningApp(options);
        return EXIT_SUCCESS;
    }

    if (const auto level = parseEnum<LogLevel>(options.logLevel))
        VLogger::setActiveLevel(*level);

    Host::SystemClock clock;
    Host::DesktopDisplay display({options.width, options.height});
    const Host::LinuxHost host(clock, display, options);
    Engine engine(host.ports());
    startApp();
    while (!engine.exitStatus()) {
        display.waitForNextFrame();
        engine.runFrame();
    }
    return *engine.exitStatus();
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = Host::Options::parse(argc, argv, std::cout, std::cerr);
    if (const auto* exit = std::get_if<Host::Options::Exit>(&parsed))
        return exit->status;
    try {
        return run(std::get<Host::Options>(parsed));
    } catch (const std::exception& exception) {
        std::cerr << "kesto: " << exception.what() << '\n';
        return EXIT_FAILURE;
    }
}
