/*
 * Builds one location and acts as the registry for its media. The constructor reads actions, tours
 * and languages, then media, then stops, and finally puts the stops in the live tour's order. New
 * media items enter through addMediaItem, which files them by key, by stop if they are photos, and
 * in the download set. Stops and media are owned here; the ordered lists and lookups hold plain
 * pointers to them.
 */
#include "content/Location.h"

#include "content/CollectionDataSource.h"
#include "content/Institution.h"
#include "content/Stop.h"
#include "kernel/VLogger.h"

#include <algorithm>

namespace QKContent {

using namespace Kesto;

Location::Location(Institution& institution, const QKDataModel::Location& model)
    : ContentItem(model.locId, {model.name, model.description})
    , institution(institution)
    , assetPath(institution.assetPath, "Loc", {id})
    , registration(model.registration)
{
    addActions(model.actionButtons);
    for (const auto& tour : model.tours)
        tours.push_back({.enabled = tour.hideMap == 0});
    for (const auto& record : model.languages) {
        if (LanguageItem item(record); item.language != LanguageName::unknown)
            languageItems.push_back(std::move(item));
    }

    // Media come before stops so that the panorama and photo lookups by stop are already filled
    // while each Stop is being built.
    addMedia(model);
    addStops(model);
    coverImage = getMediaItem({MediaType::photo, id});

    // The first tour with the status "live" counts. Without one, orderedStops keeps the order that
    // addStops gave it.
    const auto liveTour = std::ranges::find(model.tours, "live", &QKDataModel::Tours::status);
    if (liveTour != model.tours.end())
        orderStops(*liveTour);
}

Location::~Location() = default;

void Location::addActions(const QKDataModel::ActionButtons& buttons)
{
    for (const auto& action : buttons.actions) {
        actionItems.push_back(
            {action.actionId, action.analyticsAction, action.name, action.url, action.typeId, action.sortOrder});
    }
    // Sort orders 1, 3, 3 become 3, 3, 1, and the two equal ones keep the payload's order.
    std::ranges::stable_sort(actionItems, std::greater(), &ActionItem::sortOrder);
}

void Location::addMedia(const QKDataModel::Location& model)
{
    // The cover goes first, under the location's own id. If it is usable, a photo record with that
    // same id gets the cover's item back instead of replacing it.
    addMediaItem({MediaType::photo, id}, &model);
    for (const auto& video : model.videos)
        addMediaItem({MediaType::video, video.id}, &video);
    for (const auto& photo : model.photos)
        addMediaItem({MediaType::photo, photo.photoId}, &photo, photo.stopId);
    for (const auto& audio : model.audio)
        addMediaItem({MediaType::audio, audio.id}, &audio);
    for (const auto& panorama : model.panoramas) {
        addMediaItem({MediaType::panorama, panorama.id}, &panorama);
        // The pointer leads into the payload, which the institution keeps alive. It is stored even
        // when no media item could be made from the record.
        panoramasByStop.emplace(panorama.stopId, &panorama);
    }
}

void Location::addStops(const QKDataModel::Location& model)
{
    for (const auto& record : model.stops) {
        if (stops.contains(record.stopId))
            continue;
        // While its constructor runs, the stop is not yet in the map, so stop() cannot find it. A
        // stop that turns out invalid leaves its id free for a later record.
        auto built = std::make_unique<Stop>(*this, record);
        if (!built->validate())
            continue;
        orderedStops.push_back(built.get());
        stops.emplace(record.stopId, std::move(built));
    }
}

void Location::orderStops(const QKDataModel::Tours& liveTour)
{
    // This drops pointers only; the map still owns every stop. Trail points for stops 5, 9, 9, 7
    // then give 5, 9, 7 with the orders 0, 1, 2, as a point whose stop is unknown or already
    // placed is passed over.
    orderedStops.clear();
    for (const auto& trail : liveTour.trails) {
        for (const auto& point : trail.points) {
            Stop* next = stop(point.stopId);
            if (!next || next->stopOrder)
                continue;
            next->stopOrder = static_cast<int>(orderedStops.size());
            orderedStops.push_back(next);
        }
    }
}

Stop* Location::stop(int stopId) const
{
    const auto entry = stops.find(stopId);
    return entry == stops.end() ? nullptr : entry->second.get();
}

MediaItem* Location::addMediaItem(const MediaKey& key, MediaRecord record, int stopId)
{
    // The new record is ignored when the key is taken, even if its content differs.
    if (MediaItem* existing = getMediaItem(key)) {
        VLogger::warning(LogCategory::content, "Duplicate media item for key {0}: {1}", key, existing);
        return existing;
    }
    // A record that fails takes no key, so a later one may still use it.
    auto made = MediaItem::create(assetPath, key, record, stopId, institution.qualities);
    if (!made)
        return nullptr;

    MediaItem* item = mediaItems.emplace_back(std::move(made)).get();
    mediaItemsByKey.emplace(key, item);
    // The stop id is the one the item's builder stored, not this method's parameter. For a Photo
    // record it comes from the record itself.
    if (item->type == MediaType::photo && item->stopId != 0)
        photosByStop[item->stopId].push_back(item);
    // A validated item has at least one asset to dereference. If its best and lowest assets share
    // one identifier, as with a photo that has only a high quality, the comparison below keeps it
    // from being listed twice.
    assetIdentifiers.push_back(bestAssetOf(item));
    if (auto lowest = lowestAssetOf(item); lowest != assetIdentifiers.back())
        assetIdentifiers.push_back(std::move(lowest));
    return item;
}

MediaItem* Location::getMediaItem(const MediaKey& key) const
{
    const auto entry = mediaItemsByKey.find(key);
    return entry == mediaItemsByKey.end() ? nullptr : entry->second;
}

void Location::removeMediaItem(const MediaKey& key)
{
    mediaItemsByKey.erase(key);
}

const QKDataModel::Panorama* Location::panoramaOfStop(int stopId) const
{
    const auto entry = panoramasByStop.find(stopId);
    return entry == panoramasByStop.end() ? nullptr : entry->second;
}

std::span<MediaItem* const> Location::photosOfStop(int stopId) const
{
    const auto entry = photosByStop.find(stopId);
    // The span views the vector inside the map, so adding another photo for this stop can
    // invalidate it.
    return entry == photosByStop.end() ? std::span<MediaItem* const>() : entry->second;
}

std::shared_ptr<AssetIdentifier> Location::assetIdentifierForUrl(std::string_view url) const
{
    // The search runs backwards, so among files with the same URL the one added last is found.
    const auto last = std::ranges::find(assetIdentifiers.rbegin(), assetIdentifiers.rend(), url, &AssetIdentifier::url);
    return last == assetIdentifiers.rend() ? nullptr : *last;
}

CollectionDataSource& Location::stopDataSource() const
{
    if (!dataSource) {
        std::vector<CollectionItem> items;
        items.reserve(orderedStops.size());
        // Every ordered stop needs a main media item that is a video or a panorama, or the card's
        // constructor throws and no data source is stored.
        for (const Stop* each : orderedStops)
            items.emplace_back(*each, CollectionItem::UseMedia::yes);
        dataSource = std::make_unique<CollectionDataSource>(std::move(items));
    }
    return *dataSource;
}

void Location::setNeedsPreferredLoading(const TourPosition& start) const
{
    for (const Stop* each : orderedStops)
        each->setNeedsPreferredLoading(start);
}

std::string Location::toString() const
{
    return format("<Location ({0}) [{1}] \"{2}\">", id, stops.size(), textContent.title);
}

} // namespace QKContent
