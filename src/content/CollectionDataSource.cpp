/*
 * Builds the cards of a carousel from stops, locations and media items, taking over their text,
 * assets and usage record. The public constructors first delegate to the one for ContentBase, then
 * fill the asset fields that suit their kind of node and leave the others null.
 * CollectionDataSource takes the finished cards and numbers them, so until then a card's index is
 * 0.
 */
#include "content/CollectionDataSource.h"

#include "content/Stop.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

namespace Kesto {

using namespace QKContent;

namespace {

std::vector<CollectionItem> numbered(std::vector<CollectionItem> items)
{
    // Three cards get 0, 1 and 2, the same numbers that operator[] takes. It has to happen here,
    // before the cards go into the const member.
    for (int index = 0; auto& item : items)
        item.index = index++;
    return items;
}

} // namespace

CollectionItem::CollectionItem(const ContentBase& node)
    : id(node.id)
    , name(node.textContent.title)
    , description(node.textContent.description())
{
}

CollectionItem::CollectionItem(const Stop& stop, UseMedia useMedia)
    : CollectionItem(stop)
{
    if (useMedia == UseMedia::no)
        return;
    // With UseMedia::yes the stop must have a main media item, and only a video or a panorama is
    // accepted.
    const MediaType type = stop.mainMedia->type;
    if (type != MediaType::video && type != MediaType::panorama)
        throw KestoException("Can't create NavigationItem for media type: {0}", type);
    // A video stop shows its associated panorama instead; if that is null, both panorama assets
    // become null.
    showPanorama(type == MediaType::video ? stop.associatedPano : stop.mainMedia);
    usageRecord = stop.usageRecord;
}

CollectionItem::CollectionItem(const Location& location)
    : CollectionItem(static_cast<const ContentBase&>(location))
{
    // The best asset of the cover goes into this field, whatever its quality; the high-res field
    // stays null.
    panoramaAssetLowRes = bestAssetOf(location.coverImage);
    usageRecord = location.usageRecord;
}

CollectionItem::CollectionItem(const MediaItem& item)
    : CollectionItem(static_cast<const ContentBase&>(item))
{
    if (item.type == MediaType::video)
        videoAsset = bestAssetOf(&item);
    else if (item.type == MediaType::photo)
        photoAsset = bestAssetOf(&item);
    else if (item.type == MediaType::panorama)
        showPanorama(&item);
    else
        VLogger::debug(LogCategory::ui, "Supplemental Media of Type {0} Found", item.type);
}

void CollectionItem::showPanorama(const MediaItem* panorama)
{
    panoramaAssetLowRes = lowestAssetOf(panorama);
    panoramaAssetHiRes = bestAssetOf(panorama);
}

std::string CollectionItem::toString() const
{
    return format("CollectionItem [{0}]: {1} \"{2}\"", index, id, name);
}

CollectionDataSource::CollectionDataSource(std::vector<CollectionItem> items)
    : items(numbered(std::move(items)))
{
}

} // namespace Kesto
