/*
 * Holds one parsed reply as a tree of value types: Data shares an Institution, which owns its
 * locations, which own their stops, panoramas, media and tours. Stops and panoramas are not nested
 * in each other; their lists lie side by side and are linked by stop id. parse fills the tree,
 * after which members are read directly, with a few helpers that choose URLs or test privacy. The
 * nested records must stay aggregates, because the parser takes JSON objects into aggregates
 * alone; a constructor or a private member would break that.
 */
#pragma once

#include "cache/AssetQuality.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QKContent {

/// The content service's reply: one institution, as plain records. A member that is absent, null or of the wrong
/// type has its default, so nothing here can be trusted to be filled in. "GraphQL/InstitutionQuery" asks for
/// exactly these members.
struct QKDataModel {
    // An entry without a message is kept with an empty text, so it still counts in errors.
    struct Error {
        std::string message;
    };

    struct Photo {
        // 0 also when the reply gave no usable id, as with the other ids here.
        int photoId = 0;
        int stopId = 0;
        std::string title;
        std::string description;
        std::string smallUrl;
        std::string mediumUrl;
        std::string largeUrl;
        std::string mediaType;

        // The reference points into this record and is valid as long as the record is. Qualities
        // other than low and medium give largeUrl.
        const std::string& urlForQuality(Kesto::AssetQuality) const;
        std::string toString() const;
    };

    struct Video {
        int id = 0;
        std::string title;
        std::string playbackType;
        std::string description;
        std::string smallUrl; ///< These three are the cover picture.
        std::string mediumUrl;
        std::string largeUrl;
        std::string url;

        // Returns a new string, since the lighter URLs are derived from url and not stored.
        std::string videoUrlForQuality(Kesto::AssetQuality) const;
        // Gives url in place of a cover picture when the quality is undefined.
        const std::string& photoUrlForQuality(Kesto::AssetQuality) const;
        std::string toString() const;
    };

    struct Audio {
        int id = 0;
        std::string url;
        std::string title;
        // A number, so a JSON true is refused and leaves 0; hideMap in Tours works alike.
        int loop = 0;
        std::string type;

        std::string toString() const;
    };

    // Like Video, but without a cover picture or description. Its URL names another full encoding,
    // so the two versions of videoUrlForQuality are not interchangeable.
    struct HotspotVideoMediaItem {
        int id = 0;
        std::string title;
        std::string type;
        std::string playbackType;
        std::string url;

        std::string videoUrlForQuality(Kesto::AssetQuality) const;
        std::string toString() const;
    };

    struct HotspotMediaItem {
        int itemId = 0;
        std::string itemType;
        std::string meta2; ///< The description of a photo.
        std::string title;
        // Optional, unlike in Photo, so an absent or null description can be told from an empty
        // one.
        std::optional<std::string> description;
        std::string externalUrl; ///< A whole photo URL, or the base of a panorama's.
        std::string smallUrl;
        std::string mediumUrl;
        std::string largeUrl;
        std::optional<HotspotVideoMediaItem> video;

        // Has the signature of the one in Photo and Panorama but ignores the quality; smallUrl,
        // mediumUrl and largeUrl are not consulted.
        const std::string& urlForQuality(Kesto::AssetQuality) const { return externalUrl; }
        std::string toString() const;
    };

    struct HotspotCoordinate {
        float x = 0;
        float y = 0;
        int order = 0;

        std::string toString() const;
    };

    struct HotspotAudio {
        int id = 0;
        std::string itemType;
        std::string url;

        std::string toString() const;
    };

    struct Hotspot {
        int id = 0;
        std::string title;
        std::vector<HotspotMediaItem> mediaItems;
        // Kept in the sequence of the reply; the order member of a coordinate is not applied here.
        std::vector<HotspotCoordinate> coordinates;
        // An empty JSON object still fills this, with an id of 0 and an empty URL.
        std::optional<HotspotAudio> audio;

        std::string toString() const;
    };

    struct Position {
        float x = 0;
        float y = 0;
        float z = 0;

        std::string toString() const;
    };

    // The photo and the video are filled independently, so either, both or neither may be there.
    // itemType is not checked against them.
    struct ObjMediaItem {
        std::string itemType;
        std::optional<Photo> photo;
        std::optional<Video> video;

        std::string toString() const;
    };

    /// A positional medium.
    struct Obj {
        int id = 0;
        std::string title;
        std::string description;
        std::string type;
        float x = 0; ///< These three place it when `position` is empty.
        float y = 0;
        float z = 0;
        int fade = 0;
        bool autoplay = false;
        bool customUI = false;
        // Takes an array; a single position object is refused and leaves this empty.
        std::vector<Position> position;
        ObjMediaItem mediaItem;

        std::string toString() const;
    };

    struct Panorama {
        int id = 0;
        // Links the panorama to a Stop in the same Location. Parsing does not check that such a
        // stop exists or that no other panorama names it.
        int stopId = 0;
        std::string title;
        std::string description;
        std::string smallUrl;
        std::string mediumUrl;
        std::string largeUrl;
        std::string mediaType;
        std::vector<Hotspot> hotspots;
        std::vector<Obj> objs;

        const std::string& urlForQuality(Kesto::AssetQuality) const;
        std::string toString() const;
    };

    struct Description {
        std::string title;
        std::string description;
        std::string audioUrl;
        // The text as it was sent, not checked here against the known languages.
        std::string language;
    };

    struct Stop {
        int stopId = 0;
        std::string title;
        int mainMediaId = 0; ///< 0 stands for the panorama that names this stop.
        std::string mainMediaType;
        int introMedia = 0;
        std::vector<Description> descriptions;

        std::string toString() const;
    };

    struct Action {
        int actionId = 0;
        std::string analyticsAction;
        std::string name;
        std::string url;
        std::string typeId;
        int sortOrder = 0;
    };

    struct ActionButtons {
        std::vector<Action> actions;
    };

    struct Language {
        int locId = 0;
        std::string language;
        bool isDefault = false;
        bool hasAudio = false;
        std::string shortName;
    };

    struct Registration {
        bool enabled = false;
    };

    // Carries nothing but the id of a stop, so its title and media have to be looked up in the
    // location's lists.
    struct Points {
        int stopId = 0;
    };

    struct Trails {
        std::vector<Points> points;
    };

    struct Tours {
        int hideMap = 0;
        std::string status;
        std::vector<Trails> trails;
    };

    struct CoverPhoto {
        std::string full;
    };

    struct Location {
        int locId = 0;
        std::string name;
        // Kept as sent. When absent it is empty, for which isPublic gives false.
        std::string privacy;
        std::string description;
        ActionButtons actionButtons;
        std::vector<Stop> stops;
        std::vector<Panorama> panoramas;
        std::vector<Video> videos;
        std::vector<Photo> photos;
        std::vector<Audio> audio;
        std::vector<Language> languages;
        Registration registration;
        std::vector<Tours> tours;
        CoverPhoto coverPhoto;

        bool isPublic() const;
        std::string toString() const;
    };

    struct Institution {
        int instId = 0;
        std::string name;
        std::string typeId;
        std::vector<Location> locations;

        std::string toString() const;
    };

    struct Data {
        /// One institution despite the plural, or null. Shared with the content tree that is built from it.
        std::shared_ptr<const Institution> institutions;

        std::string toString() const;
    };

    /// Logs the reply's errors. Throws KestoException when the text is not JSON.
    static QKDataModel parse(std::string_view jsonString);

    // May be filled in part, or not at all, when errors is not empty. Check institutions for null
    // before using it.
    Data data;
    std::vector<Error> errors;
};

} // namespace QKContent
