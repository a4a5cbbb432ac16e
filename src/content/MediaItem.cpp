/*
 * Turns a payload record into a media item with an asset for each quality that it offers.
 * MediaItem::create checks the key, and the constructor visits the record with a Builder, which
 * picks a reader by the item's type and the record's type. The readers take over text and ids and
 * pass URLs to add, which makes or shares the files. An item that ends up without assets is
 * invalid and create returns null for it, and bestAssetOf and lowestAssetOf rely on that.
 */
#include "content/MediaItem.h"

#include "kernel/VLogger.h"

namespace QKContent {

using namespace Kesto;

namespace {

using Model = QKDataModel;

// Whether a kind of record has toString is settled at compile time for each alternative; those
// without it are described by their type name.
std::string describe(const MediaRecord& record)
{
    const auto text = [](const auto* kind) {
        if constexpr (requires { kind->toString(); })
            return kind->toString();
        else
            return fullTypeName(typeid(*kind));
    };
    return std::visit(text, record);
}

// The order of the list decides, not that of the map: with low and high held, a list that starts
// with high gives high. The result is null when no listed quality is held, and otherwise points
// into the map.
const MediaAsset* firstOf(const std::map<AssetQuality, MediaAsset>& assets, std::span<const AssetQuality> qualities)
{
    for (const AssetQuality quality : qualities) {
        if (const auto asset = assets.find(quality); asset != assets.end())
            return &asset->second;
    }
    return nullptr;
}

} // namespace

/// Knows, for each media type and kind of record, where the text is and which URL serves which quality.
class MediaItem::Builder {
public:
    Builder(MediaItem& item, const AssetPath& assetPath, int stopId, MediaQualities qualities)
        : item(item)
        , assetPath(assetPath)
        , stopId(stopId)
        , qualities(qualities)
        , fileId(item.id)
    {
    }

    // This is instantiated for every alternative of MediaRecord, so each reader call has to
    // compile for each kind of record.
    template<typename Record>
    void operator()(const Record* record)
    {
        switch (item.type) {
        case MediaType::video:
            return readVideo(*record);
        case MediaType::photo:
            return readPhoto(*record);
        case MediaType::audio:
            return readAudio(*record);
        case MediaType::panorama:
            return readPanorama(*record);
        // Types without a reader, such as text and undefined, end here and make the item invalid.
        default:
            item.invalidate("Invalid MediaType in media item constructor: \"{0}\"", {item.type});
        }
    }

private:
    // These four catch the pairs of type and record that have no reader of their own. Overload
    // resolution prefers a non-template reader for the exact record type, so a new pair needs only
    // such an overload.
    void readVideo(const auto&) { rejectRecord(); }
    void readPhoto(const auto&) { rejectRecord(); }
    void readAudio(const auto&) { rejectRecord(); }
    void readPanorama(const auto&) { rejectRecord(); }

    void readVideo(const Model::Video& video)
    {
        takeText(video);
        const auto quality = takePlayback(video);
        const auto url = video.videoUrlForQuality(quality);
        VLogger::trace(LogCategory::media, "Playback: {0}, Quality: {1}, URL: {2}", video.playbackType, quality, url);
        addOrWarn(quality, url);
    }

    void readVideo(const Model::HotspotMediaItem& record)
    {
        if (!record.video)
            return rejectRecord();
        item.textContent = {record.title, record.description.value_or("")};
        const auto quality = takePlayback(*record.video);
        // The warning names the record's plain URL, which may differ from the one chosen for the
        // quality.
        if (!add(quality, record.video->videoUrlForQuality(quality)))
            warn(record.video->url);
        // A 360 video played at medium gets a low version as well. If the playback quality was
        // already low and its asset was made, there is nothing to add.
        if (!item.mediaAssets.contains(AssetQuality::low))
            add(AssetQuality::low, record.video->videoUrlForQuality(AssetQuality::low));
    }

    void readVideo(const Model::ObjMediaItem& record)
    {
        if (!record.video)
            return rejectRecord();
        takeText(*record.video);
        fileId = record.video->id;
        addOrWarn(AssetQuality::undefined, record.video->url);
    }

    void readPhoto(const Model::Photo& photo)
    {
        takeText(photo);
        // Location::addMediaItem reads this afterwards to file the photo under its stop.
        item.stopId = photo.stopId;
        addOrWarn(AssetQuality::high, photo.largeUrl);
    }

    void readPhoto(const Model::CoverPhoto& cover) { addOrWarn(AssetQuality::high, cover.full); }

    // A video record read as a photo supplies its still pictures. A missing size is not logged
    // here; if both are missing, the constructor rejects the item.
    void readPhoto(const Model::Video& video)
    {
        takeText(video);
        fileId = video.id;
        add(AssetQuality::low, video.smallUrl);
        add(AssetQuality::high, video.largeUrl);
    }

    void readPhoto(const Model::HotspotMediaItem& record)
    {
        item.textContent = {record.title, record.meta2};
        takeFileId(record.itemId);
        // An ordinary photo has one file, at externalUrl. A video's cover tries all four URLs, and
        // any one of them is enough to make the item valid.
        if (!isVideoCover())
            return addOrWarn(AssetQuality::high, record.externalUrl);
        add(AssetQuality::undefined, record.externalUrl);
        add(AssetQuality::low, record.smallUrl);
        add(AssetQuality::medium, record.mediumUrl);
        add(AssetQuality::high, record.largeUrl);
    }

    void readPhoto(const Model::ObjMediaItem& record)
    {
        const auto takePicture = [this](const auto& picture, int id) {
            takeText(picture);
            takeFileId(id);
            add(AssetQuality::high, picture.largeUrl);
        };
        // The photo wins when a record has both; a video lends its large picture only when there
        // is no photo.
        if (record.photo)
            takePicture(*record.photo, record.photo->photoId);
        else if (record.video)
            takePicture(*record.video, record.video->id);
        else
            item.invalidate("Unhandled positional media dataModel: \"{0}\"", {record});
    }

    void readPhoto(const QKSearchDataModel::Institution& institution)
    {
        // Has to be set before the add calls, which hand it on to each asset they create.
        forceCached = true;
        add(AssetQuality::low, institution.profileImage);
        add(AssetQuality::high, institution.profileImageHighRes);
        // With one of the two images the item is still valid, so this is only logged.
        if (item.mediaAssets.size() < 2)
            VLogger::debug(LogCategory::content, "Problem loading low or high res cover images");
    }

    void readPhoto(const Model::Location& location)
    {
        forceCached = true;
        add(AssetQuality::high, location.coverPhoto.full);
    }

    void readAudio(const Model::Audio& audio)
    {
        item.textContent = {audio.title, std::string()};
        item.loop = audio.loop != 0;
        addOrWarn(AssetQuality::undefined, audio.url);
    }

    void readAudio(const Model::HotspotAudio& audio) { addOrWarn(AssetQuality::undefined, audio.url); }

    void readAudio(const Model::Description& narration)
    {
        takeText(narration);
        // The stop is the one that the caller passed in, not one read from the narration record.
        item.stopId = stopId;
        addOrWarn(AssetQuality::undefined, narration.audioUrl);
    }

    void readPanorama(const Model::Panorama& panorama)
    {
        takeText(panorama);
        addPanorama(panorama.urlForQuality(qualities.panoTexture), panorama.smallUrl);
    }

    void readPanorama(const Model::HotspotMediaItem& record)
    {
        item.stopId = stopId;
        takeFileId(record.itemId);
        // A cover's record has a finished URL for each size, while for other panoramas externalUrl
        // is a base that createQualityURL completes.
        if (isVideoCover())
            addPanorama(record.largeUrl, record.smallUrl);
        else
            addPanorama(createQualityURL(record.externalUrl, qualities.panoTexture), record.externalUrl);
    }

    bool isVideoCover() const { return item.associatedType == MediaType::video; }

    void rejectRecord() { item.invalidate("Unhandled {0} dataModel: \"{1}\"", {item.type, describe(item.dataModel)}); }

    void takeText(const auto& record) { item.textContent = {record.title, record.description}; }

    /// Records that lack their id would all share one file, and so show each other's media.
    void takeFileId(int id) { fileId = id != 0 ? id : item.id; }

    // Takes over the file id and playback type, then chooses the quality to ask for: a 360 video
    // follows the panoVideo setting, and other videos are filed under undefined.
    AssetQuality takePlayback(const auto& video)
    {
        takeFileId(video.id);
        item.playbackType = video.playbackType;
        return item.is360Video() ? qualities.panoVideo : AssetQuality::undefined;
    }

    void addPanorama(const std::string& url, const std::string& previewUrl)
    {
        add(qualities.panoTexture, url);
        // With a texture quality of high the item gets high and low assets. With low, the preview
        // would overwrite the texture just added under the same quality, so it is left out.
        if (qualities.panoTexture != AssetQuality::low)
            add(AssetQuality::low, previewUrl);
    }

    /// A quality whose URL an earlier one has takes that one's file, named after the earlier quality, so that it is
    /// fetched and stored once and is there whichever of the two is asked for.
    bool add(AssetQuality quality, const std::string& url)
    {
        for (const auto& [held, asset] : item.mediaAssets) {
            if (asset.assetIdentifier->url() == url) {
                // If the small and large URLs of a picture are equal, low is added first and high
                // then shares its identifier, so Location lists one download. Inserting during the
                // loop does no harm, as the method returns at once.
                item.mediaAssets.insert_or_assign(quality, MediaAsset{asset.assetIdentifier, quality});
                return true;
            }
        }
        // The name is built from fileId rather than the item's id. A refused URL leaves the assets
        // as they were and gives false.
        auto asset = MediaAsset::create({item.type, fileId, item.associatedType}, assetPath, url, quality, forceCached);
        if (asset)
            item.mediaAssets.insert_or_assign(quality, std::move(*asset));
        return asset.has_value();
    }

    void addOrWarn(AssetQuality quality, const std::string& url)
    {
        if (!add(quality, url))
            warn(url);
    }

    static void warn(const std::string& url)
    {
        VLogger::warning(LogCategory::content, "Couldn't create asset for URL: {0}", url);
    }

    MediaItem& item;
    // Borrowed from the caller, which is enough because the builder lives only for the visit in
    // MediaItem's constructor.
    const AssetPath& assetPath;
    const int stopId;
    const MediaQualities qualities;
    /// A cover is keyed by what shows it, but its files are named after the record they come from.
    int fileId;
    bool forceCached = false;
};

std::unique_ptr<MediaItem> MediaItem::create(
    const AssetPath& assetPath, const MediaKey& key, MediaRecord record, int stopId, MediaQualities qualities)
{
    if (key.type == MediaType::ignored)
        return nullptr;
    // An id of 0 is treated as missing and logged, whereas an ignored type is passed over
    // silently.
    if (key.id == 0) {
        VLogger::error(
            LogCategory::content, "Attempt to create {0} media item with id = 0: {1}", key.type, describe(record));
        return nullptr;
    }
    auto item = std::make_unique<MediaItem>(assetPath, key, record, stopId, qualities);
    // A constructor cannot return null, so a rejected item is destroyed here and the caller gets
    // null instead.
    return item->validate() ? std::move(item) : nullptr;
}

MediaItem::MediaItem(
    const AssetPath& assetPath, const MediaKey& key, MediaRecord record, int ownerStopId, MediaQualities qualities)
    : ContentItem(key.id)
    , type(key.type)
    , associatedType(key.associatedType)
    , dataModel(record)
{
    // The key's types and the record are already stored, and the builder reads them through the
    // item.
    std::visit(Builder(*this, assetPath, ownerStopId, qualities), dataModel);
    // A record that its reader has already rejected is skipped, so it is not reported a second
    // time for having no assets.
    if (validate() && mediaAssets.empty())
        invalidate("No valid media assets: {0}", {*this});
    for (const auto& [quality, asset] : mediaAssets)
        VLogger::trace(LogCategory::content, "Added asset for url: {0}", asset.assetIdentifier->url());
}

MediaType MediaItem::parseMediaType(std::string_view word)
{
    // The match is exact and case-sensitive. Both video words give the same type, and a word not
    // listed is logged and becomes undefined, which Hotspot::addMedia skips.
    static constexpr std::pair<std::string_view, MediaType> words[] = {
        {"panorama", MediaType::panorama},
        {"photo", MediaType::photo},
        {"video", MediaType::video},
        {"360 video", MediaType::video},
        {"audio", MediaType::audio},
        {"tooltip", MediaType::text},
    };
    for (const auto& [known, type] : words) {
        if (word == known)
            return type;
    }
    VLogger::error(LogCategory::content, "Can't map data to media type: \"{0}\"", word);
    return MediaType::undefined;
}

std::string MediaItem::createQualityURL(std::string_view urlBase, AssetQuality quality)
{
    if (quality == AssetQuality::low)
        return format("{0}1024.jpg", urlBase);
    // A base of "pano_" gives "pano_2048.jpg" for medium. Every quality other than low and medium,
    // undefined included, gets the 4096 file.
    return format(quality == AssetQuality::medium ? "{0}2048.jpg" : "{0}4096.jpg", urlBase);
}

const MediaAsset* MediaItem::mediaAsset() const
{
    return firstOf(mediaAssets, AssetIdentifier::descendingQualities);
}

const MediaAsset* MediaItem::lowQualityMediaAsset() const
{
    // For an item with a single asset this gives the same one as mediaAsset().
    return firstOf(mediaAssets, AssetIdentifier::ascendingQualities);
}

void MediaItem::setNeedsPreferredLoading(const TourPosition&) const
{
    // The lowest and the best asset are marked; qualities between them are not.
    for (const MediaAsset* asset : {lowQualityMediaAsset(), mediaAsset()}) {
        if (asset)
            asset->setNeedsPreferredLoading();
    }
}

std::string MediaItem::toString() const
{
    return format("<MediaItem {0} {1}:{2} {3}>", type, id, stopId, associatedType);
}

std::shared_ptr<AssetIdentifier> bestAssetOf(const MediaItem* item)
{
    // A null item gives null. Any other must have passed validate(), because its asset is
    // dereferenced; the same holds for lowestAssetOf.
    return item ? item->mediaAsset()->assetIdentifier : nullptr;
}

std::shared_ptr<AssetIdentifier> lowestAssetOf(const MediaItem* item)
{
    return item ? item->lowQualityMediaAsset()->assetIdentifier : nullptr;
}

} // namespace QKContent
