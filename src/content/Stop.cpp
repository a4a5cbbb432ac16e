/*
 * Builds one scene of a location from its payload record and serves its details cards. The
 * constructor's steps depend on their order: the intro comes first, then the main medium, whose
 * type decides in addScene what else the stop gets. Without a main medium the constructor returns
 * early, leaving the stop invalid and without narration, elements or photos. Media are found in or
 * added to the location, and the stop keeps plain pointers to them.
 */
#include "content/Stop.h"

#include "content/CollectionDataSource.h"
#include "kernel/VLogger.h"

#include <charconv>

namespace QKContent {

using namespace Kesto;

namespace {

/// The stop's digits followed by the language's: 50121 for stop 5012 in English. None when that does not fit.
std::optional<int> narrationId(int stopId, LanguageName language)
{
    // The digits are joined as text, so the range check falls to from_chars. Stop 999999999 in
    // language 1 gives 9999999991, which is too large for a 32-bit int, and the result is none.
    const auto digits = format("{0}{1}", stopId, static_cast<int>(language));
    int id = 0;
    const bool fits = std::from_chars(digits.data(), digits.data() + digits.size(), id).ec == std::errc();
    return fits ? std::optional(id) : std::nullopt;
}

} // namespace

Stop::Stop(Location& location, const QKDataModel::Stop& model)
    : ContentItem(model.stopId, {model.title, model.descriptions})
    , location(location)
{
    VLogger::trace(LogCategory::content, "Creating stop ({0}) from model: {1}", id, model);
    // Zero means no intro. This runs before findMainMedia because it can remove a video from the
    // location, so the main medium is looked up among what remains.
    if (model.introMedia != 0)
        findIntro(model.introMedia);
    findMainMedia(model);
    if (!mainMedia)
        return;
    for (const auto& description : model.descriptions)
        addNarration(description);
    VLogger::trace(LogCategory::content, "Stop ({0}) got main media \"{1}\" ({2}): {3}", id, mainMedia->type,
        mainMedia->id, mainMedia);
    addScene();

    const auto photos = location.photosOfStop(id);
    supplementalMedia.assign(photos.begin(), photos.end());
}

// Defined here, where CollectionDataSource is a complete type, as the unique_ptr needs that to
// delete it.
Stop::~Stop() = default;

void Stop::findIntro(int videoId)
{
    const MediaKey key{MediaType::video, videoId};
    // Only a 360-degree video will do as an intro. When the id leads to something else, its key is
    // removed from the location and introMedia stays null.
    if (MediaItem* video = location.getMediaItem(key); video && video->is360Video()) {
        introMedia = video;
        introMedia->stopId = id;
    } else {
        location.removeMediaItem(key);
    }
    VLogger::debug(LogCategory::content, "Created intro media for stop {0}: {1}", id, introMedia);
}

void Stop::findMainMedia(const QKDataModel::Stop& model)
{
    // An explicit id is final: if the location has no such medium, the stop becomes invalid and
    // its panorama is not tried. The panorama serves only when the id is 0.
    if (model.mainMediaId != 0)
        mainMedia = location.getMediaItem({MediaItem::parseMediaType(model.mainMediaType), model.mainMediaId});
    else if (const auto* panorama = location.panoramaOfStop(id))
        mainMedia = location.getMediaItem({MediaItem::parseMediaType(panorama->mediaType), panorama->id});
    else
        return invalidate("Main media id is 0 for stop: {0}", {*this});

    if (!mainMedia)
        invalidate("Main media was invalid for stop: {0}", {*this});
}

void Stop::addNarration(const QKDataModel::Description& record)
{
    const auto language = parseEnum<LanguageName>(record.language);
    if (record.audioUrl.empty() || !language)
        return;

    // The associated type Panorama sets narrations apart from other audio with the same number. An
    // item that carries another stop's id is refused: if stop 1 already holds 111, stop 11 goes
    // without narration in language 1. When an id fits but no audio comes back, the language is
    // left out without a warning here.
    const auto audioId = narrationId(id, *language);
    MediaItem* audio =
        audioId ? location.addMediaItem({MediaType::audio, *audioId, MediaType::panorama}, &record, id) : nullptr;
    // The digits are ambiguous: 111 is stop 11 in language 1 as well as stop 1 in language 11.
    if (!audioId || (audio && audio->stopId != id))
        VLogger::warning(LogCategory::content, "No id is free for the {0} narration of stop: {1}", language, *this);
    else if (audio)
        mainAudioItems[*language] = audio;
}

void Stop::addScene()
{
    switch (mainMedia->type) {
    case MediaType::video:
        // This cover is keyed by the stop's id, unlike that of a positional video, which uses the
        // video's id. It may be null, which leaves the stop valid.
        associatedPano = location.addMediaItem({MediaType::photo, id, MediaType::video}, mainMedia->dataModel);
        break;
    case MediaType::panorama:
        VLogger::trace(LogCategory::content, "Processing pano hotspots: {0}", *this);
        // A panorama that came from a hotspot's record has no elements of its own.
        if (const auto* panorama = std::get_if<const QKDataModel::Panorama*>(&mainMedia->dataModel)) {
            hotspotParent.add((*panorama)->hotspots);
            positionalMediaParent.add((*panorama)->objs);
        }
        break;
    case MediaType::photo:
        invalidate("Invalid stop {0} for unsupported main media", {id});
        break;
    default:
        invalidate("Unhandled main media type ({0}) in stop: {1}", {mainMedia->type, *this});
    }
}

bool Stop::isFirstStop() const
{
    return !location.orderedStops.empty() && location.orderedStops.front() == this;
}

CollectionDataSource& Stop::supplementalMediaDataSource() const
{
    // The cards are built on the first call and kept, so later changes to the photos or the text
    // do not reach them. Nothing locks this step, hence the need to stay on one thread.
    if (!dataSource) {
        std::vector<CollectionItem> items;
        if (!textContent.description().empty())
            items.emplace_back(*this, CollectionItem::UseMedia::no);
        for (const MediaItem* photo : supplementalMedia)
            items.emplace_back(*photo);
        dataSource = std::make_unique<CollectionDataSource>(std::move(items));
    }
    return *dataSource;
}

void Stop::setNeedsPreferredLoading(const TourPosition& start) const
{
    // Needs a valid stop, as mainMedia is read without a null check. A main video is not marked
    // here, though its cover is.
    if (mainMedia->type == MediaType::panorama)
        mainMedia->setNeedsPreferredLoading(start);
    if (associatedPano)
        associatedPano->setNeedsPreferredLoading(start);
    hotspotParent.setNeedsPreferredLoading(start);
    positionalMediaParent.setNeedsPreferredLoading(start);
}

std::string Stop::toString() const
{
    return format("<Stop ({0}) \"{1}\">", id, textContent.title);
}

} // namespace QKContent
