/*
 * Builds the JSON that the app fetches: the list of institutions for a search, and one
 * institution's whole tour. institutionPayload looks the id up with nameOfInstitution and hands
 * each location to a LocationWriter, whose write lays out the record with empty lists. addStop
 * then spreads each stop over these lists, and the ids it writes tie the stop to its media.
 * Addresses are made absolute with the caller's origin, so nothing here needs to know the port.
 */
#include "server/Payloads.h"

#include "tour/Tour.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <numbers>

namespace Kesto::Sample {

using Campus::Point;
using nlohmann::json;

namespace {

/// Their ids count up from `institutionId`.
constexpr std::array<std::string_view, 36> institutionNames{institutionName, "Aldermoor University",
    "Ashcombe School of Music", "Bellwether Institute of Technology", "Birchwater College", "Brackenfield Academy",
    "Cinderhill Polytechnic", "Copperleaf University", "Dunmarrow College of Art", "École des Trois Hérons",
    "Eastwhistle State University", "Fallowmere Agricultural College", "Foxglove Valley College",
    "Glimmerton University", "Harrowgale Maritime Academy", "Hochschule Grünweiler", "Inkwell School of Letters",
    "Juniper Reach College", "Kestrel Point University", "Lanternfield Seminary", "Marrowby Medical School",
    "Northwhistle University", "Oxbow Ferry Community College", "Pennywhistle Conservatory", "Quillhaven College",
    "Rookhollow School of Law", "Saint Orla's College", "Tidewhistle Institute of Ocean Science",
    "Universidad de Peñalumbre", "Vesperdale University", "Wrenfield & Marsh Business School",
    "The Yarrowdown Institute for Advanced Study in the Natural and Moral Sciences", "Zephyr Hills Flight College",
    "Университет Светлоозёрска", "جامعة واحة النجوم", "云湖书院"};

/// A stop's main medium and its intro take their ids from the stop's.
constexpr int mainMediaOffset = 4000;
// Stop 12 would have 4012 as its main medium and 5012 as its intro. Both kinds can stand in the
// videos list, so two stops must not have ids exactly 1000 apart, or the intro of one would share
// its id with the main medium of the other.
constexpr int introMediaOffset = 5000;

// Measures the offset from the eye along each of the three axes by a dot product, which gives true
// distances as long as the axes are perpendicular and of length one. A point two units straight
// ahead becomes (0, 0, 2).
Point seenFrom(const Shot& shot, Point place)
{
    const auto [right, up, ahead] = shot.axes();
    const Point offset = place - shot.eye;
    return {dot(offset, right), dot(offset, up), dot(offset, ahead)};
}

/// A hotspot's two angles: from the viewer's left, and then round the left-right axis, starting behind.
json coordinate(const Shot& shot, Point place)
{
    // The place must not be the eye itself, for a zero offset has no direction. Straight ahead is
    // (0, 0, 1), which gives x = pi - acos(0) = pi/2 and y = atan2(0, -1) = pi. Full left, with
    // direction.x = -1, gives x = 0, and straight behind gives y = 0.
    const Point direction = normalize(seenFrom(shot, place));
    return {{"x", std::numbers::pi_v<float> - std::acos(direction.x)}, {"y", std::atan2(direction.y, -direction.z)},
        {"order", 0}};
}

/// Positional media are placed in a frame whose x and z are the scene's, exchanged and reversed.
json position(const Shot& shot, Point place)
{
    // A point one to the right and two ahead is seen as (1, 0, 2) and written as x = -2, y = 0, z
    // = -1.
    const Point seen = seenFrom(shot, place);
    return {{"x", -seen.z}, {"y", seen.y}, {"z", -seen.x}};
}

std::string mediaUrl(const std::string& origin, std::string_view path)
{
    return origin + "/media/" + std::string(path);
}

/// The app reports two assets with one address as an error, so a file's second use adds a query, which is ignored.
const std::string asCover = "?use=cover";
/// A hotspot's film is fetched in two sizes, the second by an address derived from this ending. A flat one has but one.
const std::string inAnySize = "?size=2880_30_5";

class LocationWriter {
public:
    LocationWriter(const std::string& origin, bool registration)
        : origin(origin)
        , registration(registration)
    {
    }

    json write(const Location& location) const
    {
        json record = {{"loc_id", location.id}, {"name", location.words.title}, {"privacy", "public"},
            {"description", location.words.description}, {"registration", {{"enabled", registration}}},
            {"cover_photo", {{"full", url(location.cover->picture(pictureWidths.front())) + asCover}}},
            {"actionButtons", {{"actions", actions()}}}, {"tours", json::array({tour(location)})}};
        // Made before addStop appends to them, so that a list without entries is sent as [] and
        // not left out.
        for (const char* list : {"stops", "panoramas", "videos", "photos", "audio"})
            record[list] = json::array();
        // The default is recognised by its address, not its code, so the loop has to go through
        // references; with a copy of each element, no language would be the default.
        for (const Language& language : languages) {
            record["languages"].push_back({{"loc_id", location.id}, {"language", language.name},
                {"is_default", &language == &languages.front()}, {"hasAudio", true}, {"shortname", language.code}});
        }
        for (const Stop& stop : location.stops)
            addStop(record, stop);
        return record;
    }

private:
    std::string url(std::string_view path) const { return mediaUrl(origin, path); }

    json titled(const Words& words) const
    {
        return {{"title", words.title}, {"description", withOrigin(words.description, origin)}};
    }

    json pictured(const Words& words, const Shot& shot) const
    {
        json record = titled(words);
        record["largeurl"] = url(shot.picture(pictureWidths[0]));
        record["mediumurl"] = url(shot.picture(pictureWidths[1]));
        record["smallurl"] = url(shot.picture(pictureWidths[2]));
        return record;
    }

    json photo(int id, const Words& words, const Shot& shot, int stopId) const
    {
        json record = pictured(words, shot);
        record.update({{"photoid", id}, {"stopid", stopId}});
        return record;
    }

    json video(int id, const Words& words, const Shot& shot) const
    {
        json record = pictured(words, shot);
        record.update({{"id", id}, {"playback_type", shot.isSphere() ? "360" : "flat"}, {"url", url(shot.film())}});
        return record;
    }

    json actions() const
    {
        // The page serves both as the analytics name and as the path that webPage answers. The
        // sort order falls as the id rises: ids 1, 2 and 3 get 9, 8 and 7.
        const auto action = [this](int id, const char* name, const std::string& page) {
            return json{{"actionid", id}, {"analyticsAction", page}, {"name", name}, {"url", origin + "/" + page},
                {"typeid", "link"}, {"sortorder", 10 - id}};
        };
        return {action(1, "Ask Us", "ask"), action(2, "Visit", "visit"), action(3, "Apply", "apply")};
    }

    static json tour(const Location& location)
    {
        json trail;
        for (const Stop& stop : location.stops)
            trail["points"].push_back({{"stopid", stop.id}});
        return {{"hide_map", 0}, {"status", "live"}, {"trails", json::array({trail})}};
    }

    // The item grows in steps, and each kind of hotspot returns once it is complete: without a
    // shot just the text, with a picture its address too, and with a film also a video record
    // under the same id.
    json hotspotItem(const Hotspot& hotspot) const
    {
        const Shot* shot = hotspot.shot;
        json item = shot ? pictured(hotspot.words, *shot) : titled(hotspot.words);
        item["item_id"] = hotspot.id;
        // Film is asked before sphere, so a spherical film counts as a video and not as a
        // panorama.
        item["item_type"] = !shot ? "tooltip" : shot->isFilm() ? "video" : shot->isSphere() ? "panorama" : "photo";
        if (!shot)
            return item;
        item["meta2"] = item["description"];
        item["external_url"] = url(shot->isSphere() ? shot->pictureFolder() : shot->picture(pictureWidths.front()));
        if (!shot->isFilm())
            return item;
        item["video"] = video(hotspot.id, hotspot.words, *shot);
        // A flat film's picture is already in largeurl, so its second use as external_url takes
        // the cover query. Both lines overwrite values set above and must come after them.
        if (!shot->isSphere()) {
            item["external_url"] = url(shot->picture(pictureWidths.front())) + asCover;
            item["video"]["url"] = url(shot->film()) + inAnySize;
        }
        return item;
    }

    json hotspot(const Stop& stop, const Hotspot& hotspot) const
    {
        json record = {{"id", hotspot.id}, {"title", hotspot.words.title}, {"audio", nullptr},
            {"media_items", json::array({hotspotItem(hotspot)})},
            {"coordinates", json::array({coordinate(*stop.shot, hotspot.place)})}};
        if (!hotspot.sound.empty())
            record["audio"] = {{"id", hotspot.id}, {"url", url(hotspot.sound)}};
        return record;
    }

    json exhibit(const Stop& stop, const Exhibit& exhibit) const
    {
        json record = titled(exhibit.words);
        record.update({{"id", exhibit.id}, {"fade", exhibit.isActionZone ? 1 : 0}, {"autoplay", exhibit.isActionZone},
            {"custom_ui", exhibit.isActionZone}, {"position", json::array()}});
        // A single point puts x, y and z straight into the record and leaves the position list
        // empty; several corners go into the list, one object each.
        if (exhibit.points.size() == 1) {
            record.update(position(*stop.shot, exhibit.points.front()));
        } else {
            for (const Point& corner : exhibit.points)
                record["position"].push_back(position(*stop.shot, corner));
        }
        // The type is also the key of the medium, as in {"item_type": "photo", "photo": {...}}. An
        // exhibit's photo gets 0 in place of a stop id.
        const Shot& shot = *exhibit.shot;
        const char* type = shot.isFilm() ? "video" : "photo";
        record["media_item"] = {{"item_type", type},
            {type, shot.isFilm() ? video(exhibit.id, exhibit.words, shot) : photo(exhibit.id, exhibit.words, shot, 0)}};
        return record;
    }

    json panorama(const Stop& stop) const
    {
        json record = pictured(stop.words.front(), *stop.shot);
        record.update({{"id", stop.id + mainMediaOffset}, {"stopid", stop.id}, {"mediaType", "panorama"},
            {"hotspots", json::array()}, {"objs", json::array()}});
        for (const Hotspot& each : stop.hotspots)
            record["hotspots"].push_back(hotspot(stop, each));
        for (const Exhibit& each : stop.exhibits)
            record["objs"].push_back(exhibit(stop, each));
        return record;
    }

    void addStop(json& location, const Stop& stop) const
    {
        const Words& english = stop.words.front();
        json record = {{"stopid", stop.id}, {"title", english.title}, {"main_media_id", stop.id + mainMediaOffset},
            {"main_media_type", stop.shot->isFilm() ? "360 video" : "panorama"},
            {"intro_media", stop.intro ? stop.id + introMediaOffset : 0}};
        // Words and languages are matched by index, so each stop needs one text for each language,
        // in the order of the language list.
        for (size_t index = 0; index < languages.size(); ++index) {
            json description = titled(stop.words[index]);
            description["language"] = languages[index].name;
            description["audio_url"] = url(stop.narration(languages[index]));
            record["descriptions"].push_back(description);
        }
        location["stops"].push_back(record);

        // The main medium goes into the list that fits the main_media_type above, under the same
        // id. Hotspots and exhibits are written by panorama alone, so a film stop is sent without
        // them.
        if (stop.shot->isFilm())
            location["videos"].push_back(video(stop.id + mainMediaOffset, english, *stop.shot));
        else
            location["panoramas"].push_back(panorama(stop));
        if (stop.intro)
            location["videos"].push_back(video(stop.id + introMediaOffset, english, *stop.intro));
        for (const Photo& each : stop.photos)
            location["photos"].push_back(photo(each.id, each.words, *each.shot, stop.id));
    }

    // A reference, so a writer must not outlive the caller's string; institutionPayload makes one
    // for each location and drops it within the statement.
    const std::string& origin;
    bool registration;
};

} // namespace

json searchPayload(const std::string& origin)
{
    json results;
    for (size_t index = 0; index < institutionNames.size(); ++index) {
        const Shot& cover = *Shots::photos[index % Shots::photos.size()];
        // The photos go round, and the app reports two assets with one address as an error.
        const std::string query = "?institution=" + std::to_string(institutionId + index);
        results.push_back({{"inst_id", institutionId + index}, {"title", institutionNames[index]},
            {"profile_image", mediaUrl(origin, cover.picture(pictureWidths.back())) + query},
            {"profile_image_highres", mediaUrl(origin, cover.picture(pictureWidths.front())) + query}});
    }
    return {{"data", {{"results", results}}}};
}

json institutionPayload(const std::string& origin, int id, bool registration)
{
    const std::string name = nameOfInstitution(id);
    if (name.empty())
        return {{"data", nullptr}, {"errors", json::array({{{"message", "No such institution"}}})}};

    json institution = {{"inst_id", id}, {"name", name}, {"typeid", "college"}};
    for (const Location& location : locations())
        institution["locations"].push_back(LocationWriter(origin, registration).write(location));
    return {{"data", {{"institutions", institution}}}};
}

std::string nameOfInstitution(int id)
{
    // The lower bound is tested first, so the subtraction cannot give a negative index. With 36
    // names, offsets 0 to 35 pass and 36 does not.
    if (id < institutionId || id - institutionId >= std::ssize(institutionNames))
        return {};
    return std::string(institutionNames[size_t(id - institutionId)]);
}

std::string withOrigin(std::string_view description, const std::string& origin)
{
    constexpr std::string_view placeholder = "{origin}";
    std::string text(description);
    // The search goes on at the place just filled, not behind it, so it ends because an origin
    // does not contain the placeholder; one that did would be replaced forever.
    for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos;)
        text.replace(at, placeholder.size(), origin);
    return text;
}

} // namespace Kesto::Sample
