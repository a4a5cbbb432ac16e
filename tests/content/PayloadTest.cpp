/*
 * Runs institution and search payloads through the parsers and tree builders and checks what comes
 * out. The sample payload is used whole, cut down to what the query resource selects, and randomly
 * damaged, next to small handwritten replies and deeply nested ones. Inventory walks a finished
 * tree and records what it meets, so that two trees can be compared or one tree searched for a
 * kind of thing. damage() and the pair readSelection() and selected() alter payloads as JSON
 * before they are dumped back to text for parsing.
 */
#include "content/CollectionDataSource.h"
#include "content/ContentFixture.h"
#include "content/SearchContent.h"
#include "engine/Resources.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"
#include "server/Payloads.h"
#include "tour/Tour.h"

#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

namespace Kesto::Testing {
namespace {

using namespace QKContent;
using nlohmann::json;

const std::string origin = "https://127.0.0.1:8443";

json samplePayload()
{
    return Sample::institutionPayload(origin, Sample::institutionId, true);
}

/// Walks a tree as the app would, relying on all that the tree promises, and writes down what it meets.
class Inventory {
public:
    // The whole walk happens here and copies its findings into strings, so a temporary tree such
    // as *build(...) may go away afterwards. Locations, stops and a stop's mainMedia are
    // dereferenced without a null check, so a null there breaks the walk.
    explicit Inventory(const Institution& institution)
    {
        note("institution", institution.toString() + institution.typeId);
        institution.setNeedsPreferredLoading({});
        note("institution cover", institution.coverImage.get());
        note(institution.locationDataSource());
        for (const Location* location : institution.orderedLocations)
            visit(*location);
    }

    // Entries of one kind keep the order in which they were added, so comparing two inventories
    // also compares order and number within a kind.
    std::multimap<std::string, std::string> entries;

private:
    void note(const std::string& kind, const std::string& what) { entries.emplace(kind, what); }

    void note(const std::string& kind, const MediaItem* item)
    {
        if (item)
            note(kind, format("{0} {1} {2}", item->textContent, lowestAssetOf(item), bestAssetOf(item)));
    }

    void note(const CollectionDataSource& cards)
    {
        for (const CollectionItem& card : cards.items)
            note("card", card.toString() + card.description);
    }

    void visit(const Location& location)
    {
        EXPECT_FALSE(location.orderedStops.empty());
        note("location", format("{0} {1} {2}", location, location.registration.enabled, location.tours.size()));
        note("location cover", location.coverImage);
        note(location.stopDataSource());
        for (const ActionItem& action : location.actionItems)
            note("action", action.name + action.url);
        for (const LanguageItem& language : location.languageItems)
            note("language", format("{0} {1}", language.language, language.isDefault));
        for (const auto& asset : location.assetIdentifiers) {
            EXPECT_TRUE(isWebUrl(asset->url()));
            EXPECT_EQ(std::filesystem::path(asset->absolutePath).parent_path().parent_path(),
                location.assetPath.absolutePath);
        }
        for (const Stop* stop : location.orderedStops)
            visit(*stop);
    }

    void visit(const Stop& stop)
    {
        note(format("{0} stop", stop.mainMedia->type), stop.mainMedia);
        note("translation", stop.textContent.getDescription(LanguageName::arabic));
        note("intro", stop.introMedia);
        note("video cover", stop.associatedPano);
        note(stop.supplementalMediaDataSource());
        for (const auto& [language, narration] : stop.mainAudioItems)
            note("narration", narration);
        for (const MediaItem* photo : stop.supplementalMedia)
            note("supplemental photo", photo);
        for (const Hotspot* hotspot : stop.hotspotParent.hotspots)
            visit(*hotspot, "hotspot");
        for (const Hotspot* moment : stop.hotspotParent.moments360)
            visit(*moment, "moment");
        for (const auto& plane : stop.positionalMediaParent.items) {
            note(format("{0} {1}", plane->mainMediaItem->type, plane->fadeEdges ? "zone" : "plane"),
                plane->mainMediaItem);
            note("plane cover", plane->coverMediaItem);
            note("corner", format("{0} {1} {2}", plane->pointLocations.at(0), plane->autoplay, plane->customVideoUI));
        }
    }

    void visit(const Hotspot& hotspot, const std::string& kind)
    {
        // A hotspot without media is counted as a Text one; otherwise each item yields its own
        // entry, such as "Photo hotspot" or "Video moment".
        if (hotspot.mediaItems.empty())
            note("Text " + kind, hotspot.textContent.description());
        for (const MediaItem* item : hotspot.mediaItems)
            note(format("{0} {1}", item->type, kind), item);
        for (const Coordinate2D& point : hotspot.coordinates)
            note("coordinate", point.toString());
        note("hotspot audio", hotspot.audio);
        note("hotspot cover", hotspot.hotspotVideoCoverItem);
        note("moment cover", hotspot.triggerCoverItem);
    }
};

/// Drops, nulls or retypes about one value in `oneIn`.
void damage(json& value, unsigned oneIn, std::mt19937& random)
{
    // null is listed twice and so is drawn twice as often. 4294967296 is 2^32, just too large for
    // 32 bits, and 1e300 is beyond a float.
    static const json replacements = json::parse(R"([null, null, true, 0, -1, 1001, 5001, 2147483647, -2147483648,
        4294967296, 1.5, 1e300, "", "<", "{0}", "video", "photo", "360", "../../a.b", "file:///a.b", [], [null], [{}], {}])");
    if (!value.is_structured())
        return;
    // With oneIn = 8, one value in eight is hit on average: a third of those are erased, the rest
    // replaced and not descended into. erase() hands back the next position, so that branch must
    // not advance the iterator itself.
    for (auto member = value.begin(); member != value.end();) {
        if (random() % oneIn != 0)
            damage(*member++, oneIn, random);
        else if (random() % 3 == 0)
            member = value.erase(member);
        else
            *member++ = replacements[random() % replacements.size()];
    }
}

/// The fields of a selection set whose "{" has been read, each with its own selection or null.
json readSelection(std::istream& words)
{
    // Words are split at white space, so braces must stand alone in the query. For "a(b: $c) { d
    // }", "a(b:" gives the field a, "$c)" is skipped as the rest of an argument, and "{" fills a
    // with the nested selection {"d": null}, whose call also consumes the "}".
    json selection;
    std::string field;
    for (std::string word; words >> word && word != "}";) {
        if (word == "{")
            selection[field] = readSelection(words);
        else if (word.find_first_of("$)") == word.npos || word.find('(') != word.npos)
            selection[field = word.substr(0, word.find('('))] = nullptr;
    }
    return selection;
}

/// What a server would answer to the selection.
json selected(const json& value, const json& selection)
{
    if (!value.is_structured())
        return value;
    // An array passes the same selection on to its elements. result starts as null and stays so if
    // nothing is added.
    json result;
    for (const auto& member : value.items()) {
        if (value.is_array())
            result.push_back(selected(member.value(), selection));
        else if (selection.contains(member.key()))
            result[member.key()] = selected(member.value(), selection[member.key()]);
    }
    return result;
}

using Payloads = ContentFixture;

TEST_F(Payloads, TheSampleTourHasEveryKindOfThingAndNothingUnusable)
{
    const Inventory inventory(*build(samplePayload().dump()));
    for (const char* kind : {"institution cover", "location cover", "action", "language", "Panorama stop", "Video stop",
             "intro", "video cover", "narration", "supplemental photo", "Text hotspot", "Photo hotspot",
             "Video hotspot", "Panorama hotspot", "hotspot audio", "hotspot cover", "Video moment", "moment cover",
             "coordinate", "Photo plane", "Video plane", "Video zone", "plane cover"})
        EXPECT_TRUE(inventory.entries.contains(kind)) << kind;
    EXPECT_EQ(inventory.entries.count("location"), 2u);
    EXPECT_EQ(log.lines(), std::vector<std::string>());

    const SearchContent list(QKSearchDataModel::parse(Sample::searchPayload(origin).dump()));
    EXPECT_EQ(list.institution(Sample::institutionId)->coverImage->mediaAssets.size(), 2u);
}

TEST_F(Payloads, TheQueryAsksForAllThatTheTreeIsBuiltFrom)
{
    const std::string query = Resources().text("GraphQL/InstitutionQuery").value();
    EXPECT_EQ(query.find_first_of("\"\\\t"), query.npos) << "it goes into a JSON string unescaped";

    std::istringstream words(query.substr(query.find('{') + 1));
    const json answer = {{"data", selected(samplePayload()["data"], readSelection(words))}};
    EXPECT_EQ(Inventory(*build(answer.dump())).entries, Inventory(*build(samplePayload().dump())).entries);
}

TEST_F(Payloads, RandomDamageCostsOnlyWhatItTouches)
{
    const json content = samplePayload();
    const json search = Sample::searchPayload(origin);
    std::mt19937 random(4);
    int survivors = 0;
    for (unsigned round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        json damaged = content;
        // Damage thins out from one value in 8 in the first round to one in 107 in the last, as
        // 199 / 2 is 99.
        damage(damaged, 8 + round / 2, random);
        if (const auto institution = build(damaged.dump()))
            survivors += Inventory(*institution).entries.contains("Panorama stop");

        damaged = search;
        damage(damaged, 8, random);
        const SearchContent list(QKSearchDataModel::parse(damaged.dump()));
        for (const auto& item : list.institutions)
            item->setNeedsPreferredLoading({});
    }
    // Guards against passing with nothing built: a null institution or one without a panorama stop
    // does not count, and more than 150 of the 200 rounds must have one.
    EXPECT_GT(survivors, 150);
}

TEST_F(Payloads, WrongTypesReadAsDefaults)
{
    // 4.2e1 is a whole number and reads as 42, but 1.5 does not fit an id, nor 1e300 a float, so
    // both become 0. 4294967297 would be 1 if cut to 32 bits; the 0 shows that it is rejected
    // instead. The null and the 1 among the locations are dropped, which makes the object
    // locations[0].
    const auto model = QKDataModel::parse(R"({"data":{"institutions":{"inst_id":4.2e1,"name":7,"locations":[null, 1,
        {"loc_id":4294967297,"stops":{},"registration":[],"panoramas":[{"id":1.5,"objs":[{"x":1e300,"y":2,"autoplay":1}]}]}]}}})");
    const auto& institution = *model.data.institutions;
    EXPECT_EQ(institution.toString(), "<Institution (42) [1] \"\">");
    EXPECT_EQ(institution.locations[0].locId, 0);
    EXPECT_EQ(institution.locations[0].panoramas.at(0).id, 0);
    const auto& obj = institution.locations[0].panoramas[0].objs.at(0);
    EXPECT_EQ(std::tuple(obj.x, obj.y, obj.autoplay), std::tuple(0.f, 2.f, false));
}

TEST_F(Payloads, TellsContentFromOtherReplies)
{
    for (const char* reply :
        {"null", "[]", "{}", R"({"data":null})", R"({"data":{"institutions":[{}],"results":{}}})"}) {
        EXPECT_EQ(build(reply), nullptr) << reply;
        EXPECT_FALSE(QKSearchDataModel::parse(reply).hasResults()) << reply;
    }
    EXPECT_TRUE(QKSearchDataModel::parse(R"({"data":{"results":[]}})").hasResults());
    // Broken text throws, unlike the well-formed replies above. 1e999 is too large for a double,
    // and the byte 0xff cannot occur in UTF-8.
    for (const char* text : {"", "<html>", R"({"data":)", "1e999", "\"\xff\""})
        EXPECT_THROW(QKDataModel::parse(text), KestoException) << text;

    // The second message looks like a format placeholder and must reach the log unchanged.
    EXPECT_NE(build(R"({"data":{"institutions":{}},"errors":[{"message":"a"},{"message":"{0}"}]})"), nullptr);
    EXPECT_EQ(log.count("GraphQL Error: \"a\"") + log.count("GraphQL Error: \"{0}\""), 2);
}

TEST_F(Payloads, NestingOfAnyDepthIsHarmless)
{
    constexpr int depth = 100'000;
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    std::string objects;
    for (int level = 0; level < depth; ++level)
        objects += R"({"data":)";

    // The objects are still unclosed here, so parsing must fail; the 0 and the closing braces
    // added next make the text valid.
    EXPECT_THROW(QKDataModel::parse(objects), KestoException);
    objects += '0';
    objects.append(depth, '}');
    for (const std::string& deep : {arrays, objects}) {
        EXPECT_FALSE(QKSearchDataModel::parse(deep).hasResults());
        // + binds tighter than +=, so this appends to a copy and puts the deep value before a good
        // location in the list. The deep one is dropped and the good one remains.
        const std::string withALocation = deep + "," += smallLocation;
        EXPECT_EQ(buildLocations(withALocation)->orderedLocations.size(), 1u);
    }
}

} // namespace
} // namespace Kesto::Testing
