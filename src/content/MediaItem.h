#pragma once

#include "content/ContentBase.h"
#include "content/MediaAsset.h"
#include "content/payloads/QKSearchDataModel.h"

#include <map>
#include <memory>
#include <variant>

namespace QKContent {

/// The qualities at which this device shows panoramas and 360-degree video.
struct MediaQualities {
    Kesto::AssetQuality panoTexture = Kesto::AssetQuality::high;
    Kesto::AssetQuality panoVideo = Kesto::AssetQuality::high;
};

/// Any payload record that a media item can be made from. The tree's root keeps the payload alive.
using MediaRecord = std::variant<const QKDataModel::Video*, const QKDataModel::Photo*, const QKDataModel::Audio*,
    const QKDataModel::Panorama*, const QKDataModel::HotspotMediaItem*, const QKDataModel::HotspotAudio*,
    const QKDataModel::ObjMediaItem*, const QKDataModel::Description*, const QKDataModel::CoverPhoto*,
    const QKDataModel::Location*, const QKSearchDataModel::Institution*>;

/// One video, photo, audio clip or panorama, with a file for each quality that it comes in; qualities of one URL share
/// their file. It has at least one.
class MediaItem final : public ContentItem {
public:
    /// Null, with a log line, when the record yields nothing to show.
    static std::unique_ptr<MediaItem> create(
        const Kesto::AssetPath&, const MediaKey&, MediaRecord, int stopId = 0, MediaQualities = {});

    MediaItem(const Kesto::AssetPath&, const MediaKey&, MediaRecord, int stopId, MediaQualities);

    /// Undefined, with a log line, for a word that it does not know.
    static MediaType parseMediaType(std::string_view word);
    static std::string createQualityURL(std::string_view urlBase, Kesto::AssetQuality);

    const MediaAsset* mediaAsset() const;
    const MediaAsset* lowQualityMediaAsset() const;

    /// Kept on disk when space is freed.
    bool isEssential() const { return type == MediaType::panorama || type == MediaType::photo; }
    bool is360Video() const { return playbackType == "360"; }

    void setNeedsPreferredLoading(const TourPosition&) const override;
    std::string toString() const override;

    const MediaType type;
    const MediaType associatedType;
    const MediaRecord dataModel;
    std::map<Kesto::AssetQuality, MediaAsset> mediaAssets;
    std::string playbackType;
    int stopId = 0;
    bool loop = false;

private:
    class Builder;
};

/// The identifier of an item's best or lowest asset; null for no item, as covers are often missing.
std::shared_ptr<Kesto::AssetIdentifier> bestAssetOf(const MediaItem*);
std::shared_ptr<Kesto::AssetIdentifier> lowestAssetOf(const MediaItem*);

} // namespace QKContent
