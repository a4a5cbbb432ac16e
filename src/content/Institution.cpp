/*
 * Builds the content tree of one institution: each public location record becomes a Location,
 * which builds its own stops and media. A map owns the locations, while orderedLocations holds
 * plain pointers to them for the cards and for marking downloads. The payload is kept along with
 * the tree because locations store pointers into it.
 */
#include "content/Institution.h"

#include "content/CollectionDataSource.h"

namespace QKContent {

using namespace Kesto;

Institution::Institution(std::shared_ptr<const QKDataModel::Institution> model, MediaQualities qualities)
    : ContentItem(model->instId)
    , dataModel(model)
    , name(model->name)
    , typeId(model->typeId)
    , assetPath(AssetPath::forInstitution(id))
    , qualities(qualities)
{
    // By now assetPath and qualities are set, and each Location reads both from this institution
    // while it is still under construction.
    for (const auto& record : model->locations) {
        if (!record.isPublic() || locations.contains(record.locId))
            continue;
        auto built = std::make_unique<Location>(*this, record);
        // A location dropped here leaves its id free, so a later record with the same id can still
        // take it.
        if (built->orderedStops.empty())
            continue;
        orderedLocations.push_back(built.get());
        locations.emplace(record.locId, std::move(built));
    }

    // The cover comes from the payload's first location record, even if that location was left out
    // above. It is null when no asset can be made.
    if (!model->locations.empty() && !model->locations.front().coverPhoto.full.empty())
        coverImage = MediaItem::create(assetPath, {MediaType::photo, id}, &model->locations.front().coverPhoto);
}

Institution::~Institution() = default;

Location* Institution::location(int locationId) const
{
    const auto entry = locations.find(locationId);
    return entry == locations.end() ? nullptr : entry->second.get();
}

CollectionDataSource& Institution::locationDataSource() const
{
    // The cards copy the usage record pointers as they are at the first call, and are not
    // refreshed later.
    if (!dataSource) {
        std::vector<CollectionItem> items;
        items.reserve(orderedLocations.size());
        for (const Location* each : orderedLocations)
            items.emplace_back(*each);
        dataSource = std::make_unique<CollectionDataSource>(std::move(items));
    }
    return *dataSource;
}

void Institution::setNeedsPreferredLoading(const TourPosition& start) const
{
    const Location* chosen = start.locationId != 0 ? location(start.locationId) : nullptr;
    for (const Location* each : orderedLocations) {
        if (!chosen || each == chosen)
            each->setNeedsPreferredLoading(start);
    }
}

std::string Institution::toString() const
{
    return format("<Institution ({0}) [{1}] \"{2}\">", id, locations.size(), name);
}

} // namespace QKContent
