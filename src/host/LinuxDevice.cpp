/*
 * Answers for the device with what the Linux machine offers: its network links, disk, screen saver
 * and default browser. The constructor gathers the facts first, and the preferences and the disk
 * check then work in the data folder that those facts name. Preferences live in a map that is read
 * from a text file once and written back in full on each change. Launched helper processes are
 * remembered so that a later launch can reap them.
 */
#include "host/LinuxDevice.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "host/MachineFacts.h"
#include "host/Options.h"

#include <SDL_video.h>

#include <iomanip>
#include <sstream>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kesto::Host {

namespace {

// An entry may have no address, so that test comes before the family is read. Entries of other
// families, such as the packet entries that getifaddrs lists too, do not count, nor do link-local
// IPv6 addresses, which reach no further than the local link.
bool leadsOutside(const ifaddrs& link)
{
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK))
        return false;
    if (link.ifa_addr->sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
    return link.ifa_addr->sa_family == AF_INET;
}

Reachability systemReachability()
{
    auto best = Reachability::notReachable;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0)
        return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        // The kernel names mobile modems "wwan0", "wwp0s20u4" and the like.
        const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
        // The maximum goes by the order of the enumerators, so reordering Reachability would
        // change which link wins.
        if (leadsOutside(*link))
            best = std::max(best, isModem ? Reachability::carrierDataNetwork : Reachability::localAreaNetwork);
    }
    freeifaddrs(links);
    return best;
}

} // namespace

LinuxDevice::LinuxDevice(const Options& options)
    : fixedReachability(options.network)
{
    // This must come first, since preferencesFile() is built from facts.dataFolder.
    facts = gatherFacts(options);
    std::error_code ignored;
    std::filesystem::create_directories(facts.dataFolder, ignored);

    std::istringstream lines(Files::read(preferencesFile()).value_or(""));
    std::string key;
    // Each line is a quoted key and a number, as in "sound level" 3, so keys may hold spaces and
    // quotes. Reading stops at the first entry that does not parse, and a file that cannot be read
    // gives no preferences.
    for (int value = 0; lines >> std::quoted(key) >> value;)
        preferences[key] = value;
}

Reachability LinuxDevice::reachability() const
{
    return fixedReachability ? *fixedReachability : systemReachability();
}

std::int64_t LinuxDevice::freeDiskMegabytes() const
{
    std::error_code error;
    const auto space = std::filesystem::space(facts.dataFolder, error);
    const bool isWritable = access(facts.dataFolder.c_str(), W_OK) == 0;
    // The shift turns bytes into megabytes: 5368709120 becomes 5120. A folder that cannot be
    // written to counts as full.
    return error || !isWritable ? 0 : static_cast<std::int64_t>(space.available >> 20);
}

int LinuxDevice::preference(const std::string& key) const
{
    const auto found = preferences.find(key);
    return found == preferences.end() ? 0 : found->second;
}

void LinuxDevice::setPreference(const std::string& key, int value)
{
    // The map changes before the file does, so a failed store is logged but the new value still
    // holds until the app ends.
    preferences[key] = value;
    std::ostringstream lines;
    for (const auto& [name, number] : preferences)
        lines << std::quoted(name) << ' ' << number << '\n';
    if (const auto error = Files::store(preferencesFile(), lines.view(), Files::Access::ownerOnly))
        writeLog("Could not store the preferences: " + error.message());
}

void LinuxDevice::keepAwake(bool awake)
{
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void LinuxDevice::launch(const std::string& address)
{
    // waitpid gives 0 while a child still runs. Any other result means that it has been reaped or
    // cannot be waited for, so its entry goes; without this, finished launchers would stay as
    // zombies.
    std::erase_if(launchers, [](pid_t launcher) { return waitpid(launcher, nullptr, WNOHANG) != 0; });

    // The argument array needs pointers to mutable characters, so both texts are strings of their
    // own that live until the spawn returns.
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    // A browser outlives the app, and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t launcher = 0;
    const int error = posix_spawnp(&launcher, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    // posix_spawnp returns its error number instead of setting errno.
    if (error)
        writeLog("Could not run " + program + ": " + std::generic_category().message(error));
    else
        launchers.push_back(launcher);
}

} // namespace Kesto::Host
