/*
 * Keeps the state of one cached asset on disk, as the asset's file and side files next to it that
 * differ in extension: one for the length, one whose mere presence marks a bad source, and one for
 * a partial download. Queries look at the disk each time, except that a known length is also held
 * in an atomic. `compareTo` orders assets for download from these facts.
 */
#include "cache/AssetIdentifier.h"

#include "engine/Files.h"
#include "kernel/Platform.h"

#include <charconv>
#include <tuple>

namespace Kesto {

namespace {

constexpr std::string_view sizeExtension = "size";
constexpr std::string_view markerExtension = "bad";
constexpr std::string_view temporaryExtension = "qdlftmp";

bool isFile(const std::string& path)
{
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // no file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::uint64_t parseLength(std::string_view text)
{
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), length);
    // The whole text must be a number: "120" gives 120, while "120x", an empty text or an overflow
    // gives 0, which stands for unknown.
    return error == std::errc() && end == text.end() ? length : 0;
}

} // namespace

AssetIdentifier::AssetIdentifier(std::optional<HttpCommand> command, std::string name, AssetType type, AssetPath folder,
    AssetQuality quality, bool forcedCached)
    : httpCommand(std::move(command))
    , filename(std::move(name))
    , type(type)
    , assetPath(std::move(folder))
    , quality(quality)
    , forcedCached(forcedCached)
    , absolutePath(assetPath.absolutePathForFile(filename, type))
{
}

const std::string& AssetIdentifier::url() const
{
    static const std::string none;
    return httpCommand ? httpCommand->url() : none;
}

std::optional<std::string> AssetIdentifier::assetUrl() const
{
    // A marked asset gets the file URL even though marking deleted the file, so the loader is not
    // sent to the network again.
    if (exists() || hasQuestionableSource())
        return "file://" + absolutePath;
    return httpCommand ? std::optional(url()) : std::nullopt;
}

std::string AssetIdentifier::temporaryPathFor(const std::string& file)
{
    return std::filesystem::path(file).replace_extension(temporaryExtension);
}

// Reads the side file while the length is 0 and keeps what it finds. With no usable record the
// next call reads the disk again.
std::uint64_t AssetIdentifier::contentLength() const
{
    // A length that another thread sets meanwhile is newer than the record.
    if (std::uint64_t unknown = 0; knownLength == unknown)
        knownLength.compare_exchange_strong(unknown, parseLength(Files::read(sideFile(sizeExtension)).value_or("")));
    return knownLength;
}

std::error_code AssetIdentifier::setContentLength(std::uint64_t length)
{
    const auto error = Files::store(sideFile(sizeExtension), std::to_string(length));
    // Set even when the record could not be written, so this run still knows the length.
    knownLength = length;
    return error;
}

bool AssetIdentifier::exists() const
{
    return isFile(absolutePath);
}

bool AssetIdentifier::hasStorage() const
{
    return exists() && contentLength() != 0;
}

std::optional<std::string> AssetIdentifier::readBytes() const
{
    return Files::read(absolutePath);
}

std::error_code AssetIdentifier::writeBytes(std::string_view bytes)
{
    return Files::store(absolutePath, bytes);
}

std::error_code AssetIdentifier::deleteStorage()
{
    const auto partialError = Platform::deleteFile(temporaryPath());
    const auto error = Platform::deleteFile(absolutePath);
    // Both deletions are tried, and an error with the asset's file takes precedence.
    return error ? error : partialError;
}

bool AssetIdentifier::hasQuestionableSource() const
{
    return isFile(sideFile(markerExtension));
}

std::error_code AssetIdentifier::setHasQuestionableSource(bool isQuestionable)
{
    if (!isQuestionable)
        return Platform::deleteFile(sideFile(markerExtension));
    const auto deletionError = Platform::deleteFile(absolutePath);
    // The mark is written even if the deletion failed, and an error in writing it is the one
    // reported first.
    const auto error = Files::store(sideFile(markerExtension), {});
    return error ? error : deletionError;
}

int AssetIdentifier::compareTo(const AssetIdentifier& other) const
{
    // False sorts before true, so both tests are phrased to be false for what should come first.
    // Types follow the order of their enumerators, which puts images before videos.
    const auto rank = [](const AssetIdentifier& asset) {
        return std::tuple(!asset.preferredLoading(), asset.url().find("panoramas") == std::string::npos, asset.type);
    };
    auto order = rank(*this) <=> rank(other);
    // The lengths can cost a disk read, so they are compared on a tie only. An unknown length is 0
    // and comes first.
    if (std::is_eq(order))
        order = contentLength() <=> other.contentLength();
    return std::is_gt(order) - std::is_lt(order);
}

std::string AssetIdentifier::toString() const
{
    return format("<AssetIdentifier {0} ({1}: {2}) \"{3}/{4}/{5}\" \"{6}\">", preferredLoading() ? "!!!" : "", type,
        contentLength(), assetPath.relativePath, type, filename, url());
}

std::string AssetIdentifier::sideFile(std::string_view extension) const
{
    return std::filesystem::path(absolutePath).replace_extension(extension);
}

} // namespace Kesto
