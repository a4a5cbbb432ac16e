/*
 * Checks how replies become trees of locations, stops and media, and what happens to records that
 * are incomplete, repeated or misspelt. Most tests write a small JSON reply, build it through the
 * fixture and look at the resulting nodes, file names and logged reasons. The common rule is that
 * a bad record costs only itself: its neighbours stay, and the first holder of an id keeps it.
 * Later tests cover the cards offered to the UI, the search list, text in several languages and
 * the simulated products.
 */
#include "content/CollectionDataSource.h"
#include "content/ContentFixture.h"
#include "content/SearchContent.h"
#include "content/payloads/ProductDataModel.h"

#include <set>

namespace Kesto::Testing {
namespace {

using namespace QKContent;
using Ids = std::vector<int>;
using Names = std::set<std::string>;

// Helpers that write location records. The references they return point into the tree that
// `institution` holds.
class ContentTree : public ContentFixture {
protected:
    /// A location with a panorama for each of these stops. `members` come last, and so replace what they repeat.
    static std::string place(int id, const Ids& stopIds, const std::string& members = R"("name":"")")
    {
        // Both lists open with null so that each entry can start with a comma: stop 1 gives
        // [null,{"stopid":1}]. Each tree built this way thus also shows that null entries are
        // skipped.
        std::string stops = "null";
        std::string panoramas = "null";
        for (const int stopId : stopIds) {
            // Doubled braces are literal ones in a format string; {0} is the id.
            stops += format(R"(,{{"stopid":{0}}})", stopId);
            panoramas += format(
                R"(,{{"id":{0},"stopid":{0},"mediaType":"panorama","largeurl":"http://h.example/p.jpg"}})", stopId);
        }
        // `members` follows a comma, so it may not be empty. That is why the default supplies a
        // blank name.
        return format(R"({{"loc_id":{0},"privacy":"Public","stops":[{1}],"panoramas":[{2}],{3}}})", id, stops,
            panoramas, members);
    }

    // The result is valid until the next call, which replaces the institution. If the location was
    // left out, `at` throws and the test fails.
    Location& location(const std::string& record)
    {
        institution = buildLocations(record);
        return *institution->orderedLocations.at(0);
    }

    /// The stop of a panorama that has these members.
    Stop& stopWith(const std::string& members)
    {
        // The text stops inside an open object, after a comma, so `members` must continue it. This
        // list comes last in the record and so replaces the one `place` wrote.
        const auto panorama = R"("panoramas":[{"id":1,"stopid":1,"mediaType":"panorama","largeurl":"http://h.x/p",)";
        return *location(place(7, {1}, panorama + members + "}]")).stop(1);
    }

    // A set, so the order of the assets does not matter to the comparison.
    static Names preferredFiles(const Location& location)
    {
        Names names;
        for (const auto& asset : location.assetIdentifiers) {
            if (asset->preferredLoading())
                names.insert(asset->filename);
        }
        return names;
    }

    std::shared_ptr<Institution> institution;
};

TEST_F(ContentTree, KeepsThePublicLocationsThatHaveStops)
{
    // Location 1 is private, 4 has a null privacy, and the first 2 has no stops, so none of these
    // is kept. The unusable 2 does not claim its id, which leaves room for the later one.
    const auto built = buildLocations(place(1, {1}, R"("privacy":"private","cover_photo":{"full":"http://h.x/c"})")
        + "," + place(2, {}) + "," + place(3, {1}) + "," + place(2, {2}) + "," + place(3, {9}) + ","
        + place(4, {1}, R"("privacy":null)"));

    EXPECT_EQ(ids(built->orderedLocations), (Ids{3, 2}));
    // Stop 1 and not 9: the first usable record of location 3 won.
    EXPECT_EQ(ids(built->location(3)->orderedStops), Ids{1});
    EXPECT_EQ(built->location(1), nullptr);
    // The only cover in this reply belongs to the private location, yet it serves the institution,
    // filed under the institution's id 42.
    EXPECT_TRUE(bestAssetOf(built->coverImage.get())->absolutePath.ends_with("/Inst/i42/Image/Photo-42-High.jpg"));
    EXPECT_TRUE(buildLocations("")->orderedLocations.empty());
}

TEST_F(ContentTree, TheFirstLiveTourOrdersTheStops)
{
    // The first tour is passed over, and the third is live but comes too late, so the second
    // decides.
    const auto& campus = location(place(7, {3, 5, 7, 9}, R"("tours":[
        {"status":"Live","hide_map":1,"trails":[{"points":[{"stopid":7}]}]},
        {"status":"live","trails":[{"points":[{"stopid":5},{"stopid":3}]},{"points":[{"stopid":5},{"stopid":4},{"stopid":9}]}]},
        {"status":"live","trails":[{"points":[{"stopid":7}]}]}])"));

    // The points read 5, 3, 5, 4, 9. The second 5 is a repeat and 4 is not a stop here, which
    // leaves 5, 3, 9.
    EXPECT_EQ(ids(campus.orderedStops), (Ids{5, 3, 9}));
    EXPECT_TRUE(campus.stop(5)->isFirstStop());
    // A stop off the tour can still be looked up, but it has no place in the order.
    EXPECT_EQ(campus.stop(7)->stopOrder, std::nullopt);
    EXPECT_FALSE(campus.tours[0].enabled);
    EXPECT_TRUE(campus.tours[1].enabled);
}

TEST_F(ContentTree, SortsActionsAndKeepsKnownLanguages)
{
    const auto& campus = location(place(7, {1}, R"(
        "actionButtons":{"actions":[{"name":"c","sortorder":-2147483648},{"name":"a","sortorder":5},{"name":"b"}]},
        "languages":[{"language":"sign language"},{"language":"Sign-Language"},{"language":"French","is_default":true}])"));

    // Higher numbers come first, and the action without one falls between 5 and the minimum. The
    // lowest int is used because negating it or subtracting from it can overflow.
    EXPECT_EQ(campus.actionItems.at(0).name + campus.actionItems.at(1).name + campus.actionItems.at(2).name, "abc");
    // Three records give two items: the two spellings of sign language yield one between them.
    ASSERT_EQ(campus.languageItems.size(), 2u);
    EXPECT_EQ(campus.languageItems[0].language, LanguageName::signLanguage);
    EXPECT_TRUE(campus.languageItems[1].isDefault);
}

TEST_F(ContentTree, BuildsAStopWithItsElements)
{
    const auto& campus = location(smallLocation);
    const Stop& court = *campus.stop(1);
    // Narration gets an id made from the stop's own: stop 1 in English becomes 11.
    EXPECT_EQ(bestAssetOf(court.mainAudioItems.at(LanguageName::english))->filename, "Audio-Panorama-11-Undefined.mp3");
    EXPECT_EQ(ids(court.supplementalMedia), Ids{30});

    const auto& [hotspots, moments] = std::tie(court.hotspotParent.hotspots, court.hotspotParent.moments360);
    // The playback type of the video sorts these: 103 holds a 360 video and becomes a moment,
    // while the flat video and the photo stay hotspots.
    ASSERT_EQ(ids(hotspots), (Ids{101, 102}));
    ASSERT_EQ(ids(moments), Ids{103});
    EXPECT_EQ(hotspots[0]->audio->id, 40);
    // The same "largeurl" field becomes a photo for a flat video and a panorama for a 360 one, as
    // the file names show.
    EXPECT_EQ(bestAssetOf(hotspots[1]->hotspotVideoCoverItem)->filename, "Photo-Video-22-High.jpg");
    EXPECT_EQ(bestAssetOf(moments[0]->triggerCoverItem)->filename, "Panorama-Video-23-High.jpg");

    const auto& planes = court.positionalMediaParent;
    ASSERT_EQ(ids(planes.positionalMedia), (Ids{201, 202}));
    // Of the two videos, the one with fade 1 lands here and the one with fade 2 among the
    // positional media.
    EXPECT_EQ(ids(planes.actionZones), Ids{203});
    // Coordinates on the object itself make one point; a "position" list makes one for each entry.
    EXPECT_EQ(planes.positionalMedia[0]->pointLocations.at(0).z, 3);
    EXPECT_EQ(planes.positionalMedia[1]->pointLocations.size(), 2u);

    const Stop& lake = *campus.stop(2);
    // The video record names no stop; the intro takes the id of the stop that uses it.
    EXPECT_EQ(lake.introMedia->stopId, 2);
    EXPECT_EQ(lowestAssetOf(lake.associatedPano)->filename, "Photo-Video-20-Low.jpg");
}

// Collected in a vector and not a set, so that a second entry for the URL would show up as a
// failure.
TEST_F(ContentTree, TwoQualitiesOfOneUrlAreOneFileInTheDownloadSet)
{
    std::vector<std::string> files;
    for (const auto& asset : location(smallLocation).assetIdentifiers) {
        if (asset->url() == "http://h.example/22.mp4")
            files.push_back(asset->filename);
    }
    EXPECT_EQ(files, std::vector<std::string>{"Video-22-Undefined.mp4"});
}

TEST_F(ContentTree, LeavesOutOnlyTheUnusableStops)
{
    // These stops replace the one from `place`, but its panorama for stop 1 remains, so stop 1
    // alone has something to show. Stop 2 names no media, 3 names media that is not there, and 4
    // and 5 name kinds that cannot be main media.
    const auto& campus = location(place(7, {1}, R"(
        "photos":[{"photoid":8,"largeurl":"http://h.x/8"}], "audio":[{"id":9,"url":"http://h.x/9"}],
        "stops":[{"stopid":2}, {"stopid":3,"main_media_id":5,"main_media_type":"panorama"},
            {"stopid":4,"main_media_id":8,"main_media_type":"photo"}, {"stopid":5,"main_media_id":9,"main_media_type":"audio"},
            {"stopid":1,"title":"first"}, {"stopid":1,"title":"second"}])"));

    ASSERT_EQ(ids(campus.orderedStops), Ids{1});
    EXPECT_EQ(campus.stop(1)->textContent.title, "first");
    // Each reason must be logged exactly once, so a stop that is dropped silently or reported
    // twice fails too.
    for (const char* reason : {"!! Invalid content (Main media id is 0 for stop: <Stop (2) \"\">): <Stop (2) \"\">",
             "Main media was invalid for stop: <Stop (3)", "Invalid stop 4 for unsupported main media",
             "Unhandled main media type (Audio) in stop: <Stop (5)"})
        EXPECT_EQ(log.count(reason), 1) << reason;
}

TEST_F(ContentTree, LeavesOutOnlyTheUnusableElements)
{
    // Hotspot 1 has nothing but a video without a record. Hotspot 2 gets its text from the first
    // tooltip that has any. Hotspot 3 loses its video but keeps its photo, and 4 loses the second
    // of its two videos. The four objects fail in turn for no media item, no photo, no video and a
    // video without a URL.
    const Stop& stop = stopWith(R"(
        "hotspots":[
            {"id":1,"media_items":[{"item_type":"video","item_id":1}]},
            {"id":2,"media_items":[{"item_type":"Photo","description":"no"},{"item_type":"tooltip"},
                {"item_type":"tooltip","description":"yes"},{"item_type":"tooltip","description":"no"}]},
            {"id":3,"media_items":[{"item_type":"photo","item_id":3,"external_url":"http://h.x/3"},
                {"item_type":"video","item_id":3,"video":{"id":3,"playback_type":"360","url":"http://youtube.x/3"}}]},
            {"id":4,"media_items":[
                {"item_type":"video","item_id":4,"video":{"id":4,"playback_type":"360","url":"http://h.x/4"}},
                {"item_type":"video","item_id":5,"video":{"id":5,"playback_type":"flat","url":"http://vimeo.x/5"}}]}],
        "objs":[{"id":4}, {"id":5,"media_item":{"item_type":"photo"}}, {"id":6,"media_item":{"item_type":"video"}},
            {"id":7,"media_item":{"item_type":"video","video":{"id":7,"largeurl":"http://h.x/7"}}}])");

    // Each video record says what kind of hotspot it makes, whether or not its video could be had.
    ASSERT_EQ(ids(stop.hotspotParent.hotspots), (Ids{2, 4}));
    // Number 3 is a moment because of its 360 record, even though the photo is the one item left
    // in it.
    EXPECT_EQ(ids(stop.hotspotParent.moments360), Ids{3});
    EXPECT_EQ(stop.hotspotParent.hotspots[0]->textContent.description(), "yes");
    EXPECT_EQ(stop.hotspotParent.moments360[0]->mediaItems.size(), 1u);
    // The usable video is the 360 one, but the later record says flat, and the later record
    // decides.
    EXPECT_TRUE(stop.hotspotParent.hotspots[1]->isFlatVideo);
    EXPECT_TRUE(stop.positionalMediaParent.items.empty());
    for (const char* reason : {"Sole media item failed.", "Unhandled media type in positional media item: Undefined",
             "Empty photo for positional", "Empty video for positional", "Empty mainMediaItem (video) for positional"})
        EXPECT_EQ(log.count(reason), 1) << reason;
}

TEST_F(ContentTree, AFlatIntroIsDroppedButServesWhatShowsItAlready)
{
    // Video 5 is flat and has two uses: main media of stop 1 and intro of stop 2.
    const auto& campus = location(place(7, {2}, R"(
        "videos":[{"id":5,"playback_type":"flat","url":"http://h.x/5"}],
        "stops":[{"stopid":1,"main_media_id":5,"main_media_type":"video"}, {"stopid":2,"intro_media":5}])"));

    EXPECT_EQ(campus.stop(2)->introMedia, nullptr);
    // The item can no longer be looked up, but stop 1 still holds it, and its URL still leads to
    // the same asset.
    EXPECT_EQ(campus.getMediaItem({MediaType::video, 5}), nullptr);
    EXPECT_EQ(bestAssetOf(campus.stop(1)->mainMedia), campus.assetIdentifierForUrl("http://h.x/5"));
    // The video record has no picture URLs, so the card of stop 1 has no image.
    EXPECT_EQ(campus.stopDataSource()[0].panoramaAssetLowRes, nullptr);
}

TEST_F(ContentTree, AStopWhoseNarrationHasNoIdOfItsOwnGoesWithout)
{
    const auto& campus = location(place(7, {1, 11, 2000000000}, R"("stops":[
        {"stopid":11,"descriptions":[{"language":"English","audio_url":"http://h.x/a"}]},
        {"stopid":1,"descriptions":[{"language":"Vietnamese","audio_url":"http://h.x/b"}]},
        {"stopid":2000000000,"descriptions":[{"language":"English","audio_url":"http://h.x/c"}]}])"));

    // The id is the stop's id times ten plus 1 for English: 11 gives 111. For stop 2000000000 that
    // would be 20000000001, more than a 32-bit int can hold.
    EXPECT_EQ(campus.stop(11)->mainAudioItems.at(LanguageName::english)->id, 111);
    // The audio is left out, but the stop itself stays.
    EXPECT_TRUE(campus.stop(1)->mainAudioItems.empty());
    EXPECT_TRUE(campus.stop(2000000000)->mainAudioItems.empty());
    EXPECT_EQ(log.count("No id is free"), 2);
}

TEST_F(ContentTree, AKeyThatIsTakenGivesTheItemThatHasIt)
{
    // The location's cover is keyed as a photo with the location's id, 7, and so meets photo 7.
    // Likewise both English narrations of stop 1 come to id 11.
    const auto& campus = location(place(7, {1}, R"(
        "cover_photo":{"full":"http://h.x/cover"}, "photos":[{"photoid":7,"stopid":1,"largeurl":"http://h.x/7"}],
        "stops":[{"stopid":1,"descriptions":[{"language":"English","audio_url":"http://h.x/a"},
            {"language":"English","audio_url":"http://h.x/b"}]}])"));

    EXPECT_EQ(bestAssetOf(campus.coverImage)->url(), "http://h.x/cover");
    EXPECT_EQ(bestAssetOf(campus.stop(1)->mainAudioItems.at(LanguageName::english))->url(), "http://h.x/a");
    EXPECT_TRUE(campus.stop(1)->supplementalMedia.empty());
    // The photo that lost is not registered for download either.
    EXPECT_EQ(campus.assetIdentifierForUrl("http://h.x/7"), nullptr);
    EXPECT_EQ(log.count("Duplicate media item for key <MediaKey Photo 7 Undefined>"), 1);
    EXPECT_EQ(log.count("Duplicate media item for key <MediaKey Audio 11 Panorama>"), 1);
}

TEST_F(ContentTree, WordsAreMatchedExactly)
{
    using enum MediaType;
    for (const auto& [word, type] :
        {std::pair("panorama", panorama), {"photo", photo}, {"video", video}, {"360 video", video}, {"audio", audio},
            {"tooltip", text}, {"Photo", undefined}, {"360video", undefined}, {"", undefined}})
        EXPECT_EQ(MediaItem::parseMediaType(word), type) << word;
    // One line for each of the three unknown words, the empty one included.
    EXPECT_EQ(log.count("Can't map data to media type"), 3);

    // "Flat" with a capital is neither flat nor 360, so the hotspot gets no cover although a
    // "largeurl" is given. The video itself is kept.
    const Stop& stop = stopWith(R"("hotspots":[{"id":2,"media_items":[{"item_type":"video","item_id":2,
        "largeurl":"http://h.x/2.jpg","video":{"id":2,"playback_type":"Flat","url":"http://h.x/2.mp4"}}]}])");
    const Hotspot& hotspot = *stop.hotspotParent.hotspots.at(0);
    EXPECT_FALSE(hotspot.isFlatVideo || hotspot.is360Video);
    EXPECT_EQ(hotspot.hotspotVideoCoverItem, nullptr);
    EXPECT_EQ(hotspot.mediaItems.at(0)->type, video);
}

TEST_F(ContentTree, PrefersThePicturesOfTheChosenLocation)
{
    const auto built = buildLocations(smallLocation + "," + place(8, {1}));
    // The second number picks the location.
    built->setNeedsPreferredLoading({42, 7, 0});
    // Panoramas, the pictures of videos shown as main or positional media, and the photo inside a
    // hotspot are preferred. The cover Photo-7 and the supplemental Photo-30 are not.
    EXPECT_EQ(preferredFiles(*built->location(7)),
        (Names{"Panorama-10-High.jpg", "Panorama-10-Low.jpg", "Photo-31-High.jpg", "Photo-Video-20-High.jpg",
            "Photo-Video-20-Low.jpg", "Photo-Video-24-High.jpg"}));
    EXPECT_EQ(preferredFiles(*built->location(8)), Names{});

    // No location has the id 999. Location 8, passed over before, now has its panorama preferred.
    built->setNeedsPreferredLoading({42, 999, 0});
    EXPECT_EQ(preferredFiles(*built->location(8)), Names{"Panorama-1-High.jpg"});
}

TEST_F(ContentTree, OffersCardsForLocationsStopsAndDetails)
{
    // Must come first, since it also sets the `institution` used on the next line.
    const auto& campus = location(smallLocation);
    // The cover has one quality, so the high one also serves as the low-resolution picture.
    EXPECT_EQ(institution->locationDataSource()[0].panoramaAssetLowRes->filename, "Photo-7-High.jpg");

    const auto& stops = campus.stopDataSource();
    // Compares addresses: the list is built once and the same object is returned again.
    EXPECT_EQ(&stops, &campus.stopDataSource());
    EXPECT_EQ(stops[0].panoramaAssetLowRes->filename, "Panorama-10-Low.jpg");
    EXPECT_EQ(stops[1].panoramaAssetHiRes->filename, "Photo-Video-20-High.jpg");
    // The number in brackets is the position from zero; the 2 after it is the stop's id.
    EXPECT_EQ(stops[1].toString(), "CollectionItem [1]: 2 \"Lake\"");

    const auto& details = campus.stop(1)->supplementalMediaDataSource();
    // The stop's own description comes first, as a card without a picture, and photo 30 follows.
    ASSERT_EQ(details.count(), 2);
    EXPECT_EQ(details[0].description, "A lawn");
    EXPECT_EQ(details[0].panoramaAssetLowRes, nullptr);
    EXPECT_EQ(details[1].photoAsset->filename, "Photo-30-High.jpg");
    // Stop 2 has neither a description nor photos, so not even the first card is made.
    EXPECT_EQ(campus.stop(2)->supplementalMediaDataSource().count(), 0);
}

TEST_F(ContentTree, TheSearchListSurvivesBadEntriesAndPrefersItsFirstCovers)
{
    // Two entries share id 500 and have no cover. The first one wins, and the lone "<" in its
    // title must survive the removal of tags.
    std::string results = R"({"inst_id":500,"title":"<b>No</b> cover <3"}, {"inst_id":500,"title":"Twin"})";
    for (int id = 1; id <= 101; ++id)
        results +=
            format(R"(,{{"inst_id":{0},"profile_image":"http://h.x/l","profile_image_highres":"http://h.x/h"}})", id);
    const SearchContent list(QKSearchDataModel::parse(R"({"data":{"results":[)" + results + "]}}"));

    // Ids 1 to 101 plus one for 500 make 102.
    EXPECT_EQ(list.institutions.size(), 102u);
    EXPECT_EQ(list.institution(500)->title, "No cover <3");
    EXPECT_EQ(list.institution(500)->coverImage, nullptr);

    const auto cover = lowestAssetOf(list.institution(99)->coverImage.get());
    // Search covers lie in the shared search folder and not in a folder for each institution.
    EXPECT_TRUE(cover->absolutePath.ends_with("/Bundle/iSearch/Image/Photo-99-Low.jpg"));
    EXPECT_TRUE(cover->forcedCached);
    EXPECT_TRUE(cover->preferredLoading());
    // Id 99 is the hundredth institution kept, counting 500 once, and its cover is preferred; id
    // 100, one place later, is not.
    EXPECT_FALSE(lowestAssetOf(list.institution(100)->coverImage.get())->preferredLoading());
}

TEST(TextContent, FallsBackOnEnglishAndThenOnNothing)
{
    const auto in = [](const char* language, const char* text) {
        return QKDataModel::Description{"", text, "", language};
    };
    // The second English text is ignored, the empty German one counts as missing, and
    // "Sign-Language" is not matched, so those languages fall back on "en". The Mandarin text
    // answers for Chinese as well.
    const std::vector records{in("English", "en"), in("English", "again"), in("Mandarin", "zh"), in("German", ""),
        in("Spanish", "es"), in("Sign-Language", "sign")};
    const TextContent text("", records);

    using enum LanguageName;
    for (const auto& [language, expected] : {std::pair(spanish, "es"), {english, "en"}, {french, "en"}, {german, "en"},
             {signLanguage, "en"}, {chinese, "zh"}, {mandarin, "zh"}})
        EXPECT_EQ(text.getDescription(language), expected) << nameOf(language);

    // The Chinese record wins over the Mandarin one although it comes later in the list.
    const std::vector chineseRecords{in("Mandarin", "second"), in("Chinese", "first")};
    EXPECT_EQ(TextContent("", chineseRecords).getDescription(mandarin), "first");
    // With no English text to fall back on, the answer is empty.
    EXPECT_EQ(TextContent("", chineseRecords).getDescription(french), "");
    EXPECT_EQ(TextContent("", "en").getDescription(chinese), "en");
}

TEST(TextContent, TitlesLoseTheirTagsButNoLoneBracket)
{
    // In "a < b <i>c</i>" the first "<" opens no tag. Cutting from it to the next ">" would lose
    // the "b" as well.
    for (const auto& [title, expected] : {std::pair("<i>A</i> <b>B</b>", "A B"), {"a < b <i>c</i>", "a < b c"},
             {"a > b <", "a > b <"}, {"<b>a</b> > b", "a > b"}})
        EXPECT_EQ(cleanHTMLTagInString(title), expected);
}

TEST(ProductCatalogue, SimulatesVariantsAndKeepsTheFirstProductOfAnId)
{
    // This test has no fixture, so it captures the log itself.
    const CapturedLog log;
    auto result = ProductDataModel::simulateProducts(4).result;
    const auto& variants = result.products.at(3)->variants;
    // The first variant is simulated as sold out.
    EXPECT_EQ(variants.at(0).quantityAvailable, 0);
    EXPECT_EQ(variants.at(8).sku, "3-Large-Green");
    EXPECT_FLOAT_EQ(variants.at(8).price, 1200.99f);

    // Adds a separately made product that also has id 0, as ids start from zero.
    result.products.push_back(ProductDataModel::simulateProducts(1).result.products.at(0));
    // The map must give the very product at the front, not the equal one added last.
    EXPECT_EQ(result.productMap().at(0), result.products.front());
    EXPECT_EQ(log.count("Duplicate product id: 0"), 1);
}

} // namespace
} // namespace Kesto::Testing
