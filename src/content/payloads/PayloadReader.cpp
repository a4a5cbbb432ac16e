/*
 * Turns a reply's JSON text into plain records, led by the records rather than by the document.
 * Both parse functions hand the text to parseReply, which wraps the document in a Members and asks
 * it for the data and the errors. Members finds a key and lets the target's C++ type pick a take
 * overload; for a nested record, take calls that record's read function, which names the next
 * keys. A value of the wrong type costs one member or one array element and the walk goes on,
 * while text that is not JSON throws. No state outlives a call.
 */
#include "content/payloads/QKDataModel.h"
#include "content/payloads/QKSearchDataModel.h"

#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace QKContent {

using namespace Kesto;

namespace {

using Json = nlohmann::json;
using Model = QKDataModel;
using Search = QKSearchDataModel;

/// One JSON object, as a source of a record's members. Each `take` leaves its target alone when the value has
/// another type. Only known keys are followed, so the records, not the document, bound the depth of the walk.
class Members {
public:
    // Keeps a reference, not a copy, so the JSON value must outlive this object. The value may be
    // of another kind than an object: find then returns end, and no member is set.
    explicit Members(const Json& object)
        : object(object)
    {
    }

    template<typename Target>
    void operator()(const char* key, Target& target) const
    {
        // The result of take is dropped, so a value of the wrong type looks the same afterwards as
        // an absent one. A JSON null is found here, but no take overload accepts it.
        if (const auto member = object.find(key); member != object.end())
            take(*member, target);
    }

    // Being no template, this wins over the arithmetic overload, which would match bool as well
    // and then refuse JSON true because it is not a number. The numbers 0 and 1 are not taken as
    // flags.
    static bool take(const Json& value, bool& target)
    {
        if (value.is_boolean())
            target = value.get<bool>();
        return value.is_boolean();
    }

    template<typename Number>
    requires std::is_arithmetic_v<Number>
    static bool take(const Json& value, Number& target)
    {
        if (!value.is_number())
            return false;
        // Held as a double first, because casting a number that the target cannot hold is
        // undefined. For an int, 3000000000 exceeds the maximum of 2147483647 and is refused, so
        // the member keeps its default.
        const double number = value.get<double>();
        if (number < std::numeric_limits<Number>::lowest() || number > std::numeric_limits<Number>::max())
            return false;
        // Refused rather than cut off: for an int, 2.5 differs from its truncation 2 and is left
        // out, while 3.0 passes and becomes 3. Floating-point targets are not held to this.
        if (std::is_integral_v<Number> && number != std::trunc(number))
            return false;
        target = static_cast<Number>(number);
        return true;
    }

    // Numbers are not turned into text: an institution's typeid sent as 5 leaves the string typeId
    // empty.
    static bool take(const Json& value, std::string& target)
    {
        if (value.is_string())
            target = value.get_ref<const std::string&>();
        return value.is_string();
    }

    template<typename Element>
    static bool take(const Json& value, std::vector<Element>& target)
    {
        if (!value.is_array())
            return false;
        // An element is built in place and removed again when it has the wrong type, so [{}, null,
        // {}] gives two records and the indexes need not match those of the document.
        for (const Json& element : value) {
            if (!take(element, target.emplace_back()))
                target.pop_back();
        }
        return true;
    }

    template<typename Value>
    static bool take(const Json& value, std::optional<Value>& target)
    {
        // Assigned rather than emplaced: some compilers cannot tell yet that a nested record is default-constructible.
        target = Value{};
        // On failure the target ends up empty, whatever it held before. An empty array or object
        // still counts as a value, which is how QKSearchDataModel::hasResults tells an empty list
        // from none.
        if (!take(value, *target))
            target.reset();
        return target.has_value();
    }

    template<typename Record>
    static bool take(const Json& value, std::shared_ptr<const Record>& target)
    {
        // Filled as a local first, because the target points to a const record that can no longer
        // be written through it.
        if (Record record; take(value, record))
            target = std::make_shared<Record>(std::move(record));
        return target != nullptr;
    }

    template<typename Record>
    requires std::is_aggregate_v<Record>
    static bool take(const Json& value, Record& target)
    {
        // The read overloads stand after this class. The call depends on Record, so
        // argument-dependent lookup finds them at instantiation, through Members in the same
        // unnamed namespace. A new record type needs its own read there.
        if (value.is_object())
            read(Members(value), target);
        // True even when no known key was found, so {} yields a record full of defaults.
        return value.is_object();
    }

private:
    const Json& object;
};

// The record's description may be a string or an optional string, as in HotspotMediaItem, since
// the target's type picks the overload.
template<typename Record>
void readPicture(const Members& member, Record& record)
{
    member("title", record.title);
    member("description", record.description);
    member("smallurl", record.smallUrl);
    member("mediumurl", record.mediumUrl);
    member("largeurl", record.largeUrl);
}

// For records with three coordinates; HotspotCoordinate has no z and reads its own members.
template<typename Record>
void readPoint(const Members& member, Record& record)
{
    member("x", record.x);
    member("y", record.y);
    member("z", record.z);
}

void read(const Members& member, Model::Photo& photo)
{
    readPicture(member, photo);
    member("photoid", photo.photoId);
    member("stopid", photo.stopId);
    member("mediaType", photo.mediaType);
}

void read(const Members& member, Model::Video& video)
{
    readPicture(member, video);
    member("id", video.id);
    member("playback_type", video.playbackType);
    member("url", video.url);
}

void read(const Members& member, Model::Audio& audio)
{
    member("id", audio.id);
    member("url", audio.url);
    member("title", audio.title);
    member("loop", audio.loop);
    member("type", audio.type);
}

void read(const Members& member, Model::HotspotVideoMediaItem& video)
{
    member("id", video.id);
    member("title", video.title);
    member("type", video.type);
    member("playback_type", video.playbackType);
    member("url", video.url);
}

void read(const Members& member, Model::HotspotMediaItem& item)
{
    readPicture(member, item);
    member("item_id", item.itemId);
    member("item_type", item.itemType);
    member("meta2", item.meta2);
    member("external_url", item.externalUrl);
    // Stays empty unless the key holds an object, so a photo item needs no special case here.
    member("video", item.video);
}

void read(const Members& member, Model::HotspotCoordinate& coordinate)
{
    member("x", coordinate.x);
    member("y", coordinate.y);
    member("order", coordinate.order);
}

void read(const Members& member, Model::HotspotAudio& audio)
{
    member("id", audio.id);
    member("item_type", audio.itemType);
    member("url", audio.url);
}

void read(const Members& member, Model::Hotspot& hotspot)
{
    member("id", hotspot.id);
    member("title", hotspot.title);
    member("media_items", hotspot.mediaItems);
    member("coordinates", hotspot.coordinates);
    member("audio", hotspot.audio);
}

void read(const Members& member, Model::Position& position)
{
    readPoint(member, position);
}

void read(const Members& member, Model::ObjMediaItem& item)
{
    member("item_type", item.itemType);
    member("photo", item.photo);
    member("video", item.video);
}

void read(const Members& member, Model::Obj& obj)
{
    // An Obj can have x, y and z beside its other keys as well as an array of positions. Both are
    // read, and the choice between them is left to the user of the record.
    readPoint(member, obj);
    member("id", obj.id);
    member("title", obj.title);
    member("description", obj.description);
    member("type", obj.type);
    member("fade", obj.fade);
    member("autoplay", obj.autoplay);
    member("custom_ui", obj.customUI);
    member("position", obj.position);
    member("media_item", obj.mediaItem);
}

void read(const Members& member, Model::Panorama& panorama)
{
    readPicture(member, panorama);
    member("id", panorama.id);
    member("stopid", panorama.stopId);
    member("mediaType", panorama.mediaType);
    member("hotspots", panorama.hotspots);
    member("objs", panorama.objs);
}

void read(const Members& member, Model::Description& description)
{
    member("title", description.title);
    member("description", description.description);
    member("audio_url", description.audioUrl);
    member("language", description.language);
}

void read(const Members& member, Model::Stop& stop)
{
    member("stopid", stop.stopId);
    member("title", stop.title);
    member("main_media_id", stop.mainMediaId);
    member("main_media_type", stop.mainMediaType);
    member("intro_media", stop.introMedia);
    member("descriptions", stop.descriptions);
}

void read(const Members& member, Model::Action& action)
{
    member("actionid", action.actionId);
    member("analyticsAction", action.analyticsAction);
    member("name", action.name);
    member("url", action.url);
    member("typeid", action.typeId);
    member("sortorder", action.sortOrder);
}

void read(const Members& member, Model::ActionButtons& buttons)
{
    member("actions", buttons.actions);
}

void read(const Members& member, Model::Language& language)
{
    member("loc_id", language.locId);
    member("language", language.language);
    member("is_default", language.isDefault);
    member("hasAudio", language.hasAudio);
    member("shortname", language.shortName);
}

void read(const Members& member, Model::Registration& registration)
{
    member("enabled", registration.enabled);
}

void read(const Members& member, Model::Points& point)
{
    member("stopid", point.stopId);
}

void read(const Members& member, Model::Trails& trail)
{
    member("points", trail.points);
}

void read(const Members& member, Model::Tours& tour)
{
    member("hide_map", tour.hideMap);
    member("status", tour.status);
    member("trails", tour.trails);
}

void read(const Members& member, Model::CoverPhoto& photo)
{
    member("full", photo.full);
}

void read(const Members& member, Model::Location& location)
{
    member("loc_id", location.locId);
    member("name", location.name);
    member("privacy", location.privacy);
    member("description", location.description);
    member("actionButtons", location.actionButtons);
    // A list that is null or absent stays an empty vector, so the record cannot tell it from one
    // that was sent empty.
    member("stops", location.stops);
    member("panoramas", location.panoramas);
    member("videos", location.videos);
    member("photos", location.photos);
    member("audio", location.audio);
    member("languages", location.languages);
    member("registration", location.registration);
    member("tours", location.tours);
    member("cover_photo", location.coverPhoto);
}

void read(const Members& member, Model::Institution& institution)
{
    member("inst_id", institution.instId);
    member("name", institution.name);
    member("typeid", institution.typeId);
    member("locations", institution.locations);
}

void read(const Members& member, Model::Data& data)
{
    // The target is a single shared record, so a JSON array under this key leaves the pointer
    // null.
    member("institutions", data.institutions);
}

void read(const Members& member, Model::Error& error)
{
    member("message", error.message);
}

void read(const Members& member, Search::Institution& institution)
{
    member("title", institution.title);
    member("inst_id", institution.instId);
    member("profile_image", institution.profileImage);
    member("profile_image_highres", institution.profileImageHighRes);
}

void read(const Members& member, Search::Data& data)
{
    member("results", data.results);
}

void read(const Members& member, Search::Error& error)
{
    member("message", error.message);
}

// Serves both models because they give their data and errors members the same names.
template<typename Reply>
Reply parseReply(std::string_view text)
{
    Json document;
    try {
        // Empty text is malformed as well and throws. The library's exception is converted, so
        // callers of parse need not know its types.
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        throw KestoException("Malformed JSON: {0}", error.what());
    }

    Reply reply;
    // A document that is an array or a bare value has no members to find, so the reply comes back
    // with its defaults instead of an exception.
    const Members member(document);
    member("data", reply.data);
    member("errors", reply.errors);
    // Reported errors are logged and stay in the reply. They do not throw, as data may have been
    // filled beside them, so the caller has to check what arrived.
    for (const auto& error : reply.errors)
        VLogger::error(LogCategory::content, "GraphQL Error: \"{0}\"", error.message);
    return reply;
}

} // namespace

QKDataModel QKDataModel::parse(std::string_view jsonString)
{
    return parseReply<QKDataModel>(jsonString);
}

QKSearchDataModel QKSearchDataModel::parse(std::string_view jsonString)
{
    return parseReply<QKSearchDataModel>(jsonString);
}

} // namespace QKContent
