#pragma once

#include "content/LanguageItem.h"
#include "content/MediaItem.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Kesto {
class CollectionDataSource;
}

namespace QKContent {

class Institution;
class Stop;

/// A call to action.
struct ActionItem {
    int actionId = 0;
    std::string analyticsAction;
    std::string name;
    std::string url;
    std::string type;
    int sortOrder = 0;
};

/// Everything that a tour of one place needs. It owns the media items of its stops and their elements, so one item
/// may be shown in several places.
class Location final : public ContentItem {
public:
    using Registration = QKDataModel::Registration;

    struct Tours {
        /// The tour's map may be shown.
        bool enabled = false;
    };

    Location(Institution&, const QKDataModel::Location&);
    ~Location() override;

    /// Null when there is no such stop. A stop that the live tour leaves out is found too.
    Stop* stop(int stopId) const;

    /// Null when the record is unusable. A key that is taken gives the item that has it.
    MediaItem* addMediaItem(const MediaKey&, MediaRecord, int stopId = 0);
    MediaItem* getMediaItem(const MediaKey&) const;
    /// Frees the key. The item lives on for whatever shows it already, and its assets stay in the download set.
    void removeMediaItem(const MediaKey&);

    /// The first panorama record that names the stop, or null.
    const QKDataModel::Panorama* panoramaOfStop(int stopId) const;
    std::span<MediaItem* const> photosOfStop(int stopId) const;

    std::shared_ptr<Kesto::AssetIdentifier> assetIdentifierForUrl(std::string_view url) const;

    /// Made on first use, on the main thread, once the user records are bound.
    Kesto::CollectionDataSource& stopDataSource() const;

    void setNeedsPreferredLoading(const TourPosition&) const override;
    std::string toString() const override;

    Institution& institution;
    const Kesto::AssetPath assetPath;
    /// Every item that was added, in that order.
    std::vector<std::unique_ptr<MediaItem>> mediaItems;
    /// The download set: the best and the lowest asset of every item, once when they are one file. Two items' files
    /// may have one URL.
    std::vector<std::shared_ptr<Kesto::AssetIdentifier>> assetIdentifiers;
    /// Highest sort order first.
    std::vector<ActionItem> actionItems;
    std::vector<LanguageItem> languageItems;
    /// Along the live tour, or in the payload's order when there is none.
    std::vector<Stop*> orderedStops;
    Registration registration;
    std::vector<Tours> tours;
    MediaItem* coverImage = nullptr;

private:
    void addActions(const QKDataModel::ActionButtons&);
    void addMedia(const QKDataModel::Location&);
    void addStops(const QKDataModel::Location&);
    void orderStops(const QKDataModel::Tours& liveTour);

    std::unordered_map<MediaKey, MediaItem*, MediaKey::Hash> mediaItemsByKey;
    std::unordered_map<int, const QKDataModel::Panorama*> panoramasByStop;
    std::unordered_map<int, std::vector<MediaItem*>> photosByStop;
    std::unordered_map<int, std::unique_ptr<Stop>> stops;
    mutable std::unique_ptr<Kesto::CollectionDataSource> dataSource;
};

} // namespace QKContent
