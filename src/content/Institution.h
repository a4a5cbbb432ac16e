#pragma once

#include "content/Location.h"

namespace QKContent {

/// The root of one institution's content. It owns every node below it and the payload that they were built from.
class Institution final : public ContentItem {
public:
    /// Leaves out what is hidden or unusable; `model` must not be null.
    Institution(std::shared_ptr<const QKDataModel::Institution> model, MediaQualities);
    ~Institution() override;

    /// Null when there is no such location.
    Location* location(int locationId) const;

    /// Made on first use, on the main thread, once the user records are bound.
    Kesto::CollectionDataSource& locationDataSource() const;

    /// Without a known location the visitor may choose any, so all are marked.
    void setNeedsPreferredLoading(const TourPosition&) const override;
    std::string toString() const override;

    const std::shared_ptr<const QKDataModel::Institution> dataModel;
    const std::string name;
    const std::string typeId;
    const Kesto::AssetPath assetPath;
    const MediaQualities qualities;
    /// The public locations that have a stop to show, in the payload's order.
    std::vector<Location*> orderedLocations;
    std::unique_ptr<MediaItem> coverImage;

private:
    std::unordered_map<int, std::unique_ptr<Location>> locations;
    mutable std::unique_ptr<Kesto::CollectionDataSource> dataSource;
};

} // namespace QKContent
