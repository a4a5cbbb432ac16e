/*
 * Turns a stop's object records into photo and video items and sorts them into action zones and
 * the rest. PositionalMediaParent::add builds each item, whose constructor picks addPhoto or
 * addVideo by the record's media type. Both register their media with the stop's location and keep
 * the plain pointers it returns. A step that fails calls invalidate, and add then drops the item
 * when validate refuses it.
 */
#include "content/PositionalMediaItem.h"

#include "content/Stop.h"
#include "kernel/VLogger.h"

namespace QKContent {

using namespace Kesto;

PositionalMediaItem::PositionalMediaItem(PositionalMediaParent& parent, const QKDataModel::Obj& model)
    : ContentItem(model.id, {model.title, model.description})
    , positionalMedia(parent)
    , mediaType(MediaItem::parseMediaType(model.mediaItem.itemType))
    , fadeEdges(model.fade == 1)
    , autoplay(model.autoplay)
    , customVideoUI(model.customUI)
    , pointLocations(model.position)
{
    // A record without a position list is placed by its single x, y, z, so readers of the first
    // point need no check for an empty list.
    if (pointLocations.empty())
        pointLocations.push_back({model.x, model.y, model.z});

    if (mediaType == MediaType::photo)
        addPhoto(model.mediaItem);
    else if (mediaType == MediaType::video)
        addVideo(model.mediaItem);
    else
        invalidate("Unhandled media type in positional media item: {0}", {mediaType});
}

void PositionalMediaItem::addPhoto(const QKDataModel::ObjMediaItem& record)
{
    VLogger::trace(LogCategory::content, "Creating positional photo: {0}", record);
    if (!record.photo)
        return invalidate("Empty photo for positional media: {0}", {record});

    mainMediaItem = positionalMedia.stop.location.addMediaItem({MediaType::photo, record.photo->photoId}, &record);
    if (!mainMediaItem)
        invalidate("Empty mainMediaItem for positional media: {0}", {record});
}

void PositionalMediaItem::addVideo(const QKDataModel::ObjMediaItem& record)
{
    VLogger::trace(LogCategory::content, "Creating positional video: {0}", record);
    if (!record.video)
        return invalidate("Empty video for positional media: {0}", {record});

    Location& location = positionalMedia.stop.location;
    // The cover takes the video's id and differs from other media by its associated type. For
    // video 7 the keys are Photo 7 with Video for the cover and Video 7 with Undefined for the
    // video, so a photo that is itself number 7 clashes with neither. A missing cover does not
    // invalidate the item, but a missing video does.
    coverMediaItem = location.addMediaItem({MediaType::photo, record.video->id, MediaType::video}, &record);
    if (coverMediaItem)
        VLogger::trace(LogCategory::content, "Loaded cover image ({0}): {1}", id, bestAssetOf(coverMediaItem)->url());

    mainMediaItem = location.addMediaItem({MediaType::video, record.video->id}, &record);
    if (!mainMediaItem)
        invalidate("Empty mainMediaItem (video) for positional media: {0}", {record});
}

// Marks the cover alone, so a positional photo, which has none, asks for nothing here.
void PositionalMediaItem::setNeedsPreferredLoading(const TourPosition& start) const
{
    if (coverMediaItem)
        coverMediaItem->setNeedsPreferredLoading(start);
}

std::string PositionalMediaItem::toString() const
{
    return format("<PositionalMedia ({0}) [{1}] \"{2}\">", id, mediaType, textContent.title);
}

void PositionalMediaParent::add(std::span<const QKDataModel::Obj> models)
{
    for (const auto& model : models) {
        auto item = std::make_unique<PositionalMediaItem>(*this, model);
        // The raw pointer goes into its list before the move, which leaves item null. It stays
        // valid as items grows, because the vector moves the owning pointers and not the objects.
        if (!item->validate())
            continue;
        (item->fadeEdges ? actionZones : positionalMedia).push_back(item.get());
        items.push_back(std::move(item));
    }
}

void PositionalMediaParent::setNeedsPreferredLoading(const TourPosition& start) const
{
    for (const auto& item : items)
        item->setNeedsPreferredLoading(start);
}

} // namespace QKContent
