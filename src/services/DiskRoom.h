#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace Kesto::Services {

/// The bytes that downloads into files may still write before the free space falls to what the user keeps free
/// (`diskSpaceRequirement`). It is measured on the main thread and spent on the HTTP client's, so that every download
/// stops at once when the room runs out, and a file that is known not to fit is not begun.
class DiskRoom {
public:
    /// Main thread.
    void measure();

    /// Any thread. Whether `bytes` more fit; when they do not, the room is spent until the next measure().
    bool take(std::uint64_t bytes, std::string_view url);
    /// Any thread. Whether a file of `bytes` would fit now, without taking them.
    bool fits(std::uint64_t bytes, std::string_view url);
    /// Any thread. A file has been stored: should the room run out again, that is news again.
    void noteStored() { hasWarned = false; }

private:
    void warn(std::string_view url);

    std::atomic<std::int64_t> bytesLeft = 0;
    std::atomic<int> keptMegabytes = 0;
    std::atomic<bool> hasWarned = false;
};

} // namespace Kesto::Services
