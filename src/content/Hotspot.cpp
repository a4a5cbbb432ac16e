/*
 * Turns hotspot records into nodes that point at media items owned by the stop's location. A
 * Hotspot reads its media first, then its outline, cover and audio. HotspotParent keeps the valid
 * ones and sorts them into ordinary hotspots and 360 moments. The stop must already refer to its
 * location, because building a hotspot adds media there.
 */
#include "content/Hotspot.h"

#include "content/Stop.h"
#include "kernel/VLogger.h"

namespace QKContent {

using namespace Kesto;

std::string Coordinate2D::toString() const
{
    return format("<Coordinate [{0:0.00},{1:0.00}] ({2})>", x, y, order);
}

Hotspot::Hotspot(HotspotParent& parent, const QKDataModel::Hotspot& model)
    : ContentItem(model.id)
    , hotspots(parent)
{
    VLogger::trace(LogCategory::content, "Adding Hotspot: \"{0}\"", model.title);
    addMedia(model);
    if (!validate())
        return;

    for (const auto& point : model.coordinates)
        coordinates.push_back({point.x, point.y, point.order});
    // Needs the video flags that addMedia sets, so it cannot move ahead of that call.
    if (!model.mediaItems.empty())
        addCover(model.mediaItems.front());
    // An audio record that yields no item leaves the pointer null, and the hotspot stays valid.
    if (model.audio)
        audio = parent.stop.location.addMediaItem({MediaType::audio, model.audio->id}, &*model.audio);
    if (audio)
        VLogger::trace(LogCategory::content, "Added Hotspot Audio: {0}", audio);
    VLogger::trace(LogCategory::content, "Added Hotspot: {0}", *this);
}

void Hotspot::addMedia(const QKDataModel::Hotspot& model)
{
    std::optional<std::string> description;
    bool hasFailure = false;
    for (const auto& record : model.mediaItems) {
        const auto type = MediaItem::parseMediaType(record.itemType);
        if (type == MediaType::undefined || type == MediaType::ignored)
            continue;
        // The first description that is present wins. Text records count here too, which is why
        // they are skipped only after this step.
        if (!description)
            description = record.description;
        if (type == MediaType::text)
            continue;
        if (type == MediaType::video && record.video) {
            is360Video = record.video->playbackType == "360";
            isFlatVideo = record.video->playbackType == "flat";
        }

        MediaItem* item = hotspots.stop.location.addMediaItem({type, record.itemId}, &record);
        if (!item) {
            hasFailure = true;
            continue;
        }
        mediaItems.push_back(item);
        VLogger::trace(LogCategory::content, "Added Hotspot MediaItem: {0}", item);
    }

    textContent = {model.title, description.value_or("")};
    // A hotspot of text alone has no failure and stays valid. With two media records of which one
    // fails, it also stays valid and shows the other.
    if (hasFailure && mediaItems.empty())
        invalidate("Sole media item failed.");
}

void Hotspot::addCover(const QKDataModel::HotspotMediaItem& record)
{
    // The key carries the hotspot's own id with video as the associated type. From that type
    // MediaItem's builder knows to read the record's picture URLs as a cover.
    Location& location = hotspots.stop.location;
    if (is360Video)
        triggerCoverItem = location.addMediaItem({MediaType::panorama, id, MediaType::video}, &record);
    else if (isFlatVideo)
        hotspotVideoCoverItem = location.addMediaItem({MediaType::photo, id, MediaType::video}, &record);
}

void Hotspot::setNeedsPreferredLoading(const TourPosition& start) const
{
    // Photos alone are marked; other media and the covers are not.
    for (const MediaItem* item : mediaItems) {
        if (item->type == MediaType::photo)
            item->setNeedsPreferredLoading(start);
    }
}

std::string Hotspot::toString() const
{
    return format("<Hotspot ({0}) \"{1}\">", id, textContent.title);
}

void HotspotParent::add(std::span<const QKDataModel::Hotspot> models)
{
    for (const auto& model : models) {
        auto hotspot = std::make_unique<Hotspot>(*this, model);
        if (!hotspot->validate())
            continue;
        (hotspot->is360Video ? moments360 : hotspots).push_back(hotspot.get());
        // The raw pointer stored above stays good, since moving the unique_ptr does not move the
        // hotspot itself.
        items.push_back(std::move(hotspot));
    }
}

void HotspotParent::setNeedsPreferredLoading(const TourPosition& start) const
{
    // 360 moments are left out, so nothing of theirs is marked from here.
    for (const Hotspot* hotspot : hotspots)
        hotspot->setNeedsPreferredLoading(start);
}

} // namespace QKContent
