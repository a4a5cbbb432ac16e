#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// How the app reads and stores files. Any thread may call; two threads must not store one path at once.
namespace Kesto::Files {

enum class Access { everyone, ownerOnly };

/// The whole file, or none when it is missing or cannot be read.
std::optional<std::string> read(const std::filesystem::path&);

/// Replaces the file with `bytes`, or fails and leaves it as it was. Makes the folders above it.
[[nodiscard]] std::error_code store(const std::filesystem::path&, std::string_view bytes, Access = Access::everyone);

/// Renames a file that makes no sense to "<name>.unreadable", so that a fresh one does not destroy it.
std::error_code moveAside(const std::filesystem::path&);

/// Stores a file piece by piece. The pieces gather in `temporary`, which must lie in the destination's folder;
/// the destination changes only in commit(), by one rename. The first failure sticks, and a writer that is
/// destroyed without a successful commit leaves nothing behind.
class Writer {
public:
    Writer(std::filesystem::path destination, std::filesystem::path temporary, Access = Access::everyone);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    [[nodiscard]] std::error_code append(std::string_view bytes);
    [[nodiscard]] std::error_code commit();

private:
    std::error_code prepare();
    std::error_code open();
    std::error_code write(std::string_view bytes);
    std::error_code replaceDestination();

    std::filesystem::path destination;
    std::filesystem::path temporary;
    Access access;
    int descriptor = -1;
    std::error_code error;
};

/// While it lives, every append and commit in the process first asks `verdict`, on the writing thread and one at
/// a time, and fails with the error that it returns. This is how tests fill the disk.
class WriteGate {
public:
    using Verdict = std::function<std::error_code(const std::filesystem::path& destination)>;

    explicit WriteGate(Verdict);
    ~WriteGate();
    WriteGate(const WriteGate&) = delete;
    WriteGate& operator=(const WriteGate&) = delete;

private:
    Verdict verdict;
};

} // namespace Kesto::Files
