#pragma once

#include "kernel/Observable.h"

#include <memory>
#include <string>
#include <vector>

namespace QKContent {
class ContentBase;
class Location;
class MediaItem;
class Stop;
} // namespace QKContent

namespace Kesto {

class AssetIdentifier;
class Usage;

/// One card of a carousel. Any of its assets, and its usage record, may be null.
class CollectionItem {
public:
    enum class UseMedia { no, yes };

    CollectionItem(const QKContent::Stop&, UseMedia);
    explicit CollectionItem(const QKContent::Location&);
    explicit CollectionItem(const QKContent::MediaItem&);

    std::string toString() const;

    int index = 0;
    int id = 0;
    std::string name;
    std::string description;
    /// For a location, its cover.
    std::shared_ptr<AssetIdentifier> panoramaAssetLowRes;
    std::shared_ptr<AssetIdentifier> panoramaAssetHiRes;
    std::shared_ptr<AssetIdentifier> photoAsset;
    std::shared_ptr<AssetIdentifier> videoAsset;
    Usage* usageRecord = nullptr;

private:
    explicit CollectionItem(const QKContent::ContentBase&);

    void showPanorama(const QKContent::MediaItem*);
};

/// The cards of a carousel and the one in focus. Main thread.
class CollectionDataSource {
public:
    /// Numbers the items.
    explicit CollectionDataSource(std::vector<CollectionItem>);

    int count() const { return static_cast<int>(items.size()); }
    const CollectionItem& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }

    const std::vector<CollectionItem> items;
    Observable<int> currentIndex{0};
};

} // namespace Kesto
