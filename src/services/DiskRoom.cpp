/*
 * Keeps a shared budget of bytes for downloads: measure() sets it from the free disk space, take()
 * spends it and fits() only looks.
 */
#include "services/DiskRoom.h"

#include "engine/Engine.h"
#include "engine/ports/Device.h"
#include "kernel/VLogger.h"

namespace Kesto::Services {

namespace {

constexpr std::int64_t megabyte = std::int64_t{1} << 20;

} // namespace

DiskRoom::DiskRoom(std::function<int()> keptMegabytes)
    : keptMegabytesNow(std::move(keptMegabytes))
{
}

void DiskRoom::measure()
{
    keptMegabytes = keptMegabytesNow();
    // With 600 MB free and 500 kept, 100 * 1048576 = 104857600 bytes are left. Less free than kept
    // gives a negative figure, which refuses everything.
    bytesLeft = (engine().ports.device->freeDiskMegabytes() - keptMegabytes) * megabyte;
}

bool DiskRoom::take(std::uint64_t bytes, std::string_view url)
{
    const auto taken = static_cast<std::int64_t>(bytes);
    // fetch_sub returns the value before the subtraction, so two threads cannot spend the same
    // bytes: with 10 left, of two takes of 6 the second sees 4 and is refused.
    if (bytesLeft.fetch_sub(taken) >= taken)
        return true;
    bytesLeft = 0;
    warn(url);
    return false;
}

bool DiskRoom::fits(std::uint64_t bytes, std::string_view url)
{
    // The sign is tested before the cast, which would turn a negative figure into a huge one.
    if (const std::int64_t left = bytesLeft; left > 0 && static_cast<std::uint64_t>(left) >= bytes)
        return true;
    warn(url);
    return false;
}

void DiskRoom::warn(std::string_view url)
{
    // One line for the whole stop, not one for every file that then does not begin.
    if (!hasWarned.exchange(true)) {
        VLogger::warning(LogCategory::storage,
            "Downloads stop while they would leave less than {0} MB free on the disk: {1} is not stored",
            keptMegabytes.load(), url);
    } else
        VLogger::debug(LogCategory::storage, "Not stored for want of room: {0}", url);
}

} // namespace Kesto::Services
