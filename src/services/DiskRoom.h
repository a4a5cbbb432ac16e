#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Kesto::Services {

/// Why a body could not be stored, if it could not.
enum class StoreFailure : std::uint8_t {
    none,
    /// The disk failed a write: it is full or read-only.
    diskError,
    /// The body would have taken the room that its download leaves free.
    noRoom,
};

/// The bytes that downloads into files may still write before the free space falls to what they leave: the room that
/// the user keeps (`diskSpaceRequirement`) for media stored for offline use, or a small reserve for the pictures that
/// are stored always. It is measured on the main thread and spent on the HTTP client's, so that every download that
/// spends it stops at once when it runs out, however many there are, and a file that is known not to fit is not begun.
class DiskRoom {
public:
    /// What the pictures stored always leave free: a server may name as many as it likes and send what it likes, and
    /// the user's files, the content and the device's other apps need the disk too.
    static constexpr int reserveMegabytes = 100;

    /// `keptMegabytes` is asked at every measure(), on the main thread.
    explicit DiskRoom(std::function<int()> keptMegabytes);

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

    const std::function<int()> keptMegabytesNow;
    std::atomic<std::int64_t> bytesLeft = 0;
    std::atomic<int> keptMegabytes = 0;
    std::atomic<bool> hasWarned = false;
};

} // namespace Kesto::Services
