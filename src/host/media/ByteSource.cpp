/*
 * Serves the bytes of a medium from memory or from disk, and picks the kind of source that a URL
 * needs. Both readers take an absolute offset with each call, so a caller may jump about freely.
 * The memory reader shares ownership of its string, while the file reader keeps a stream open and
 * measures its length once, at construction.
 */
#include "host/media/ByteSource.h"

#include "host/media/HttpByteSource.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Kesto::Host {

namespace {

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::shared_ptr<const std::string> bytes)
        : bytes(std::move(bytes))
    {
    }

    std::size_t read(std::int64_t offset, std::span<std::uint8_t> into) override
    {
        // std::string::copy throws when it starts past the end, so that case is answered here; a
        // read that merely runs over the end is shortened by copy itself.
        if (offset >= std::ssize(*bytes))
            return 0;
        return bytes->copy(reinterpret_cast<char*>(into.data()), into.size(), static_cast<std::size_t>(offset));
    }

    std::optional<std::int64_t> size() const override { return std::ssize(*bytes); }

private:
    std::shared_ptr<const std::string> bytes;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::filesystem::path& path)
    {
        // Only a regular file has a size, so a pipe or a device is never opened.
        std::error_code error;
        length = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
        if (!error)
            file.open(path, std::ios::binary);
        if (!file.is_open())
            throw std::runtime_error("Cannot read " + path.string());
    }

    std::size_t read(std::int64_t offset, std::span<std::uint8_t> into) override
    {
        // A read that met the end leaves the stream failed, and the next read() would then give
        // nothing, even from an earlier offset.
        file.clear();
        file.seekg(offset);
        file.read(reinterpret_cast<char*>(into.data()), std::ssize(into));
        if (file.bad())
            throw std::runtime_error("The file could not be read");
        return static_cast<std::size_t>(file.gcount());
    }

    std::optional<std::int64_t> size() const override { return length; }

private:
    std::ifstream file;
    std::int64_t length = 0;
};

} // namespace

std::unique_ptr<ByteSource> ByteSource::inMemory(std::shared_ptr<const std::string> bytes)
{
    return std::make_unique<MemorySource>(std::move(bytes));
}

std::unique_ptr<ByteSource> ByteSource::at(const std::string& url, const NetworkPolicy& policy, std::stop_token stop)
{
    constexpr std::string_view fileScheme = "file://";
    if (url.starts_with(fileScheme))
        return std::make_unique<FileSource>(url.substr(fileScheme.size()));
    return std::make_unique<HttpByteSource>(url, policy, std::move(stop));
}

} // namespace Kesto::Host
