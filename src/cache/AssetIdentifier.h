#pragma once

#include "cache/AssetPath.h"
#include "cache/AssetQuality.h"
#include "cache/HttpCommand.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace Kesto {

/// One file of the disk cache: where it lives, how it is fetched, and its side files. Any thread may use it.
/// Identifiers compare by identity, so two that were made for one file are two keys of a map.
class AssetIdentifier {
public:
    static constexpr std::array descendingQualities{
        AssetQuality::high, AssetQuality::medium, AssetQuality::low, AssetQuality::undefined};
    static constexpr std::array ascendingQualities{
        AssetQuality::undefined, AssetQuality::low, AssetQuality::medium, AssetQuality::high};

    AssetIdentifier(std::optional<HttpCommand>, std::string filename, AssetType, AssetPath,
        AssetQuality = AssetQuality::undefined, bool forcedCached = false);

    const std::string& key() const { return absolutePath; }
    /// Empty for a file that is never fetched.
    const std::string& url() const;
    /// Where a loader should read from: the file once it is there or is known to be bad, else the network.
    std::optional<std::string> assetUrl() const;
    /// Where a download gathers until it is whole.
    std::string temporaryPath() const { return temporaryPathFor(absolutePath); }
    static std::string temporaryPathFor(const std::string& file);

    /// 0 while unknown.
    std::uint64_t contentLength() const;
    /// Also records it for later runs; the error is that of the record.
    std::error_code setContentLength(std::uint64_t);

    bool exists() const;
    /// The file is there and its length is on record.
    bool hasStorage() const;

    std::optional<std::string> readBytes() const;
    std::optional<std::string> readString() const { return readBytes(); }
    [[nodiscard]] std::error_code writeBytes(std::string_view);
    [[nodiscard]] std::error_code writeString(std::string_view text) { return writeBytes(text); }
    /// Deletes the file and a partial download. The recorded length and the questionable mark stay.
    std::error_code deleteStorage();

    /// The server has said that the asset is gone for good.
    bool hasQuestionableSource() const;
    /// Setting the mark deletes the file.
    std::error_code setHasQuestionableSource(bool);

    bool requiresPreload() const { return type != AssetType::video; }

    /// The tour cannot start without this asset.
    bool preferredLoading() const { return isPreferred; }
    void setNeedsPreferredLoading() { isPreferred = true; }

    /// The download order, negative when this one comes first: preferred assets, panoramas, by type, the shortest.
    int compareTo(const AssetIdentifier& other) const;

    std::string toString() const;

    const std::optional<HttpCommand> httpCommand;
    const std::string filename;
    const AssetType type;
    const AssetPath assetPath;
    const AssetQuality quality;
    /// A download goes to the file even when the user wants no offline mode.
    const bool forcedCached;
    const std::string absolutePath;

private:
    std::string sideFile(std::string_view extension) const;

    mutable std::atomic<std::uint64_t> knownLength = 0;
    std::atomic<bool> isPreferred = false;
};

} // namespace Kesto
