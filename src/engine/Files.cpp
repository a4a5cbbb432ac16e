#include "engine/Files.h"

#include <cerrno>
#include <fstream>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Kesto::Files {

namespace fs = std::filesystem;

namespace {

std::mutex gateMutex;
const WriteGate::Verdict* gateVerdict = nullptr;

std::error_code askGate(const fs::path& destination)
{
    std::scoped_lock lock(gateMutex);
    return gateVerdict ? (*gateVerdict)(destination) : std::error_code();
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

fs::path withSuffix(fs::path path, std::string_view suffix)
{
    return path += suffix;
}

} // namespace

std::optional<std::string> read(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file)
        return std::nullopt;

    // The size is only a hint: a writer may have put another file in this place since.
    std::string bytes;
    bytes.reserve(size);
    char piece[16384];
    while (file.read(piece, sizeof piece) || file.gcount() > 0)
        bytes.append(piece, static_cast<size_t>(file.gcount()));
    if (file.bad())
        return std::nullopt;
    return bytes;
}

std::error_code store(const fs::path& path, std::string_view bytes, Access access)
{
    Writer writer(path, withSuffix(path, ".new"), access);
    if (const auto error = writer.append(bytes))
        return error;
    return writer.commit();
}

std::error_code moveAside(const fs::path& path)
{
    std::error_code error;
    fs::rename(path, withSuffix(path, ".unreadable"), error);
    return error;
}

Writer::Writer(fs::path destination, fs::path temporary, Access access)
    : destination(std::move(destination))
    , temporary(std::move(temporary))
    , access(access)
{
}

Writer::~Writer()
{
    if (descriptor < 0)
        return;
    ::close(descriptor);
    ::unlink(temporary.c_str());
}

std::error_code Writer::append(std::string_view bytes)
{
    if (!prepare())
        error = write(bytes);
    return error;
}

std::error_code Writer::commit()
{
    if (!prepare())
        error = replaceDestination();
    return error;
}

std::error_code Writer::prepare()
{
    if (!error)
        error = askGate(destination);
    if (!error && descriptor < 0)
        error = open();
    return error;
}

std::error_code Writer::open()
{
    std::error_code folderError;
    fs::create_directories(temporary.parent_path(), folderError);
    // A leftover of a crash would keep its old permissions.
    ::unlink(temporary.c_str());
    const mode_t mode = access == Access::ownerOnly ? 0600 : 0666;
    descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor >= 0)
        return {};
    // Why the folder is missing says more than that it is.
    return errno == ENOENT && folderError ? folderError : lastError();
}

std::error_code Writer::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

std::error_code Writer::replaceDestination()
{
    if (::fsync(descriptor) != 0 || ::rename(temporary.c_str(), destination.c_str()) != 0)
        return lastError();
    ::close(std::exchange(descriptor, -1));
    return {};
}

WriteGate::WriteGate(Verdict verdict)
    : verdict(std::move(verdict))
{
    std::scoped_lock lock(gateMutex);
    gateVerdict = &this->verdict;
}

WriteGate::~WriteGate()
{
    std::scoped_lock lock(gateMutex);
    gateVerdict = nullptr;
}

} // namespace Kesto::Files
