/*
 * Works out the facts about the device, letting each option override what the machine reports.
 * gatherFacts() combines the kernel's names, system files, environment variables and the program's
 * own location, and falls back to a default where one of them gives nothing. dataFolderOf() is
 * separate so that the lock and the link socket resolve the folder in the same way as the device.
 */
#include "host/MachineFacts.h"

#include "engine/Files.h"
#include "host/Options.h"

extern "C" {
#include <libavutil/hmac.h>
}

#include <array>
#include <cstdlib>
#include <memory>

#include <sys/utsname.h>
#include <unistd.h>

namespace Kesto::Host {

namespace {

namespace fs = std::filesystem;

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string firstLine(const fs::path& path)
{
    const std::string text = Files::read(path).value_or("");
    return text.substr(0, text.find('\n'));
}

fs::path defaultDataFolder()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and an unset one is an
    // empty path, which is not absolute either. With HOME=/home/user the result is
    // /home/user/.local/share/kesto.
    const fs::path home = variable("XDG_DATA_HOME");
    return (home.is_absolute() ? home : fs::path(variable("HOME")) / ".local/share") / "kesto";
}

fs::path defaultAssetsFolder()
{
    std::error_code ignored;
    // The link names the running program, so the assets are found beside it whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

/// The "GB" of "en_GB.UTF-8".
std::string localeRegion()
{
    // A name without an underscore, such as "C", is passed over and the next variable is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (const size_t underscore = locale.find('_'); underscore != std::string::npos)
            return locale.substr(underscore + 1, 2);
    }
    return {};
}

/// The machine's id is confidential, and this one is sent to servers: it is a keyed hash that only this app gets.
std::string uniqueId()
{
    const std::string machineId = firstLine("/etc/machine-id");
    const std::unique_ptr<AVHMAC, decltype(&av_hmac_free)> hmac(av_hmac_alloc(AV_HMAC_SHA256), av_hmac_free);
    // Without a machine id there is nothing to tell machines apart by, so no hash is made.
    if (machineId.empty() || !hmac)
        return "n/a";

    // This text is the key of the hash, and sizeof counts its closing zero byte, which makes 16
    // bytes. Changing it would give every machine a new id.
    constexpr std::uint8_t purpose[] = "Kesto device id";
    std::array<std::uint8_t, 32> hash{};
    av_hmac_calc(hmac.get(), purpose, sizeof purpose, reinterpret_cast<const std::uint8_t*>(machineId.data()),
        static_cast<unsigned>(machineId.size()), hash.data(), hash.size());
    std::string id;
    // Each byte gives one digit, from its low four bits: 0x3a becomes "a". The 32 bytes so make an
    // id of 32 characters.
    for (const std::uint8_t byte : hash)
        id += "0123456789abcdef"[byte % 16];
    return id;
}

} // namespace

fs::path dataFolderOf(const fs::path& chosen)
{
    return fs::absolute(chosen.empty() ? defaultDataFolder() : chosen);
}

DeviceFacts gatherFacts(const Options& options)
{
    utsname system{};
    uname(&system);
    const std::string product = firstLine("/sys/class/dmi/id/product_name");
    // Pages times page size gives bytes, and the shift gives megabytes: 4194304 pages of 4096
    // bytes are 16384 MB.
    const auto machineMegabytes = static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20);

    return {
        .kind = options.device,
        .vrPlatform = options.platform,
        .assetsFolder = fs::absolute(options.assetsFolder.empty() ? defaultAssetsFolder() : options.assetsFolder),
        .dataFolder = dataFolderOf(options.dataFolder),
        .region = options.region.empty() ? localeRegion() : options.region,
        .memoryMegabytes = options.memoryMegabytes.value_or(machineMegabytes),
        .model = product.empty() ? std::string(system.machine) + " computer" : product,
        .uniqueId = uniqueId(),
        .operatingSystem = std::string(system.sysname) + " " + system.release,
    };
}

} // namespace Kesto::Host
