#pragma once

#include "cache/AssetIdentifier.h"
#include "content/MediaKey.h"

#include <memory>
#include <optional>
#include <string>

namespace QKContent {

/// One downloadable file of a media item.
struct MediaAsset {
    /// None for a URL that cannot be played from the web, and for a file that the server has declared gone. The
    /// file's name comes from `name` and `quality` alone, never from the URL.
    static std::optional<MediaAsset> create(
        const MediaKey& name, const Kesto::AssetPath&, const std::string& url, Kesto::AssetQuality, bool forceCached);

    void setNeedsPreferredLoading() const { assetIdentifier->setNeedsPreferredLoading(); }
    std::string toString() const;

    std::shared_ptr<Kesto::AssetIdentifier> assetIdentifier;
    Kesto::AssetQuality quality;
};

} // namespace QKContent
