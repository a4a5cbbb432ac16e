/*
 * Checks how usage records follow the content tree, change as the user moves about, and survive in
 * a JSON file from one run to the next. The Records fixture plays one run after another: start()
 * loads the file and binds the records to the tree, whose objects then carry a usageRecord, and
 * destroying the records saves what file() reads back. The threaded tests hold up or fail writes
 * with a gate and use latches to fix the order between the test and the worker.
 */
#include "content/records/UserRecords.h"

#include "content/CollectionDataSource.h"
#include "content/ContentFixture.h"
#include "content/ContentRoot.h"
#include "content/SceneInfo.h"
#include "content/SearchContent.h"
#include "core/Analytics.h"
#include "core/UserFile.h"
#include "engine/Files.h"
#include "kernel/KestoException.h"
#include "kernel/WorkPool.h"
#include "support/CoreHarness.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <latch>

namespace Kesto::Testing {
namespace {

using namespace QKContent;
using nlohmann::json;

class Records : public ContentFixture {
protected:
    Records() { root.add(institution); }

    /// Ends the run before, if there is one, and begins another.
    UserRecords& start(bool isGDPRProtected = false, const std::string& deviceId = "device-1")
    {
        // Destroying the old records saves them, so the new ones load what the last run left
        // behind.
        records.reset();
        records.emplace(UserRecords::Environment{pool, clock, isGDPRProtected, false, deviceId});
        records->bind(root);
        return *records;
    }

    json file() const { return json::parse(Files::read(path).value_or("null")); }

    json fileAtExit()
    {
        records.reset();
        return file();
    }

    const std::string path = UserFile::pathOf("UserRecords.json");
    // The order of these members matters: campus is looked up in institution and court in campus,
    // while records comes last so that it is destroyed before the pool, clock and root it works
    // with.
    const std::shared_ptr<Institution> institution = buildLocations(smallLocation);
    Location& campus = *institution->location(7);
    Stop& court = *campus.stop(1);
    ContentRoot root;
    VirtualClock clock;
    WorkPool pool;
    std::optional<UserRecords> records;
};

/// The kinds and ids below a record in the file, as in "Stop 1(Hotspot 5 )".
std::string outline(const json& record)
{
    std::string text;
    for (const auto& kind : record.at("children").items()) {
        for (const json& entry : kind.value()) {
            const json& child = entry.at("Value");
            // Children do not store a position of their own but point to the one that the root
            // defines with "$id": "0".
            EXPECT_EQ(child.at("savedState"), (json{{"$ref", "0"}}));
            EXPECT_EQ(child.at("type"), kind.key());
            EXPECT_EQ(child.at("id"), entry.at("Key"));
            const auto below = outline(child);
            text += format(below.empty() ? "{0} {1} " : "{0} {1}({2}) ", kind.key(), entry.at("Key").get<int>(), below);
        }
    }
    return text;
}

TEST_F(Records, AFirstRunWritesTheDefaults)
{
    root.orderedInstitutions.clear();
    start();
    EXPECT_EQ(fileAtExit(), json::parse(R"({
        "general": {
            "wantsOfflineMode": {"_value": true}, "userHasRegistered": {"_value": false}, "userRole": {"_value": null},
            "totalInteractions": {"_value": 0}, "CTAActivated": {"_value": false}, "sessionCount": {"_value": 0},
            "deviceIdentifier": "device-1", "lastInteractionTime": "0001-01-01T00:00:00.0000000", "firstLaunch": true},
        "content": {"usage": {
            "savedState": {"$id": "0", "institutionId": 0, "locationId": 0, "stopId": 0},
            "wasVisited": {"_value": false}, "viewCount": {"_value": 0}, "wasDownloaded": {"_value": false},
            "languageType": "English", "lastUpdate": "0001-01-01T00:00:00.0000000", "type": "Root", "id": 0,
            "title": null, "children": {"Institution": []}, "timeViewed": 0, "maxContentTime": 0}}})"));
    EXPECT_EQ(cache.files(), std::vector<std::string>{"Metadata/iUser/JSON/UserRecords.json"});
}

TEST_F(Records, MirrorTheContentTree)
{
    start();
    EXPECT_EQ(court.usageRecord->title, "Court");
    EXPECT_EQ(campus.stopDataSource()[0].usageRecord, court.usageRecord);
    EXPECT_EQ(outline(fileAtExit()["content"]["usage"]),
        "Institution 42(Location 7("
        "Stop 1(Hotspot 101(MediaItem 31 MediaItem 40 ) Hotspot 102(MediaItem 22 ) LivingScene 203(MediaItem 25 ) "
        "Moment360 103(MediaItem 23 ) PositionalMedia 201(MediaItem 32 ) PositionalMedia 202(MediaItem 24 ) ) "
        "Stop 2(MediaItem 21 ) ) ) ");
}

TEST_F(Records, AHandWrittenFileLoadsAndKeepsWhatIsNotInThisRun)
{
    // store() returns an error code, so false means success. Both "$ref": "17" come before the
    // "$id" they refer to, and one Value before its Key, so loading must not depend on the order
    // of members.
    ASSERT_FALSE(Files::store(path, R"({
        "content": {"usage": {
            "children": {"Institution": [
                {"Key": 90, "Value": {"savedState": {"$ref": "17"}, "type": "Institution", "id": 90,
                    "wasDownloaded": {"_value": true}, "lastUpdate": "2020-05-01T10:00:00.1234567+02:00"}},
                {"Value": {"savedState": {"$ref": "17"}, "children": {"Location": [{"Key": 7, "Value": {
                    "languageType": "Spanish", "wasVisited": {"_value": true}, "viewCount": {"_value": 3},
                    "timeViewed": 12.5, "maxContentTime": 60, "title": "Old name", "unheardOf": []}}]}}, "Key": 42}]},
            "savedState": {"institutionId": 42, "locationId": 7, "stopId": 2, "$id": "17"}}},
        "general": {"userRole": {"_value": "Parent"}, "CTAActivated": {"_value": true}, "deviceIdentifier": "old",
            "totalInteractions": {"_value": 2147483647}, "firstLaunch": false}})"));

    // The second pass loads what the first one saved, so the same checks then cover writing too,
    // including institution 90, which is not in the content tree.
    for (int run = 0; run < 2; ++run) {
        const auto& general = start().general;
        EXPECT_EQ(general.userRole.value(), "Parent");
        EXPECT_EQ(general.deviceIdentifier, "old");
        EXPECT_TRUE(general.ctaActivated && general.wantsOfflineMode && !general.firstLaunch);

        const Usage& visit = *campus.usageRecord;
        EXPECT_EQ(visit.savedState, (TourPosition{42, 7, 2}));
        EXPECT_EQ(visit.languageType, LanguageName::spanish);
        EXPECT_EQ(std::tuple(visit.viewCount.value(), visit.timeViewed(), visit.maxContentTime()),
            std::tuple(3, 12.5f, 60.f));
        EXPECT_EQ(visit.title, "Campus");

        const auto institutions = records->content.usage.children(UsageType::institution);
        ASSERT_EQ(ids(institutions), (std::vector{90, 42}));
        EXPECT_TRUE(institutions[0]->wasDownloaded);
        // 10:00 at +02:00 is 08:00 in UTC, and the seven decimals must survive.
        EXPECT_TRUE(institutions[0]->lastUpdate == parseTimestamp("2020-05-01T08:00:00.1234567Z"));

        records->general.addInteraction();
        // The count is already the largest 32-bit int and stays there instead of overflowing.
        EXPECT_EQ(general.totalInteractions.value(), 2147483647);
    }
}

TEST_F(Records, AnUnreadableFileIsMovedAside)
{
    // One level opens four containers, namely two objects, an array and the entry object, so a
    // quarter of 100,000 levels nests 100,000 deep.
    std::string deep;
    for (int level = 0; level < 100'000 / 4; ++level)
        deep += R"({"children":{"Stop":[{"Key":1,"Value":)";
    deep += "{}";
    for (int level = 0; level < 100'000 / 4; ++level)
        deep += "}]}}";
    const auto withUsage = [](const std::string& usage) { return R"({"content":{"usage":)" + usage + "}}"; };

    for (const std::string& text : {std::string(), std::string(R"({"general":)"), std::string(R"({"general":7})"),
             withUsage(R"({"viewCount":{"_value":1e30}})"), withUsage(R"({"lastUpdate":"soon"})"),
             withUsage(R"({"children":{"Stop":[{"Key":1}]}})"), withUsage(R"({"savedState":{"$ref":"1"}})"),
             withUsage(deep)}) {
        // The old records must go before the file is stored, since their save at exit would
        // overwrite it.
        records.reset();
        ASSERT_FALSE(Files::store(path, text));
        EXPECT_EQ(start().general.deviceIdentifier, "device-1");
        EXPECT_TRUE(Files::read(path + ".unreadable") == text) << text.substr(0, 80);
    }
}

TEST_F(Records, ADeviceWithoutAnIdentifierGetsOneForGood)
{
    // "n/a" counts as no identifier, so one is made up and saved; the next run passes an empty one
    // and must get it back from the file.
    const std::string identifier = start(false, "n/a").general.deviceIdentifier;
    EXPECT_EQ(identifier.size(), 36u);
    EXPECT_EQ(start(false, "").general.deviceIdentifier, identifier);
}

TEST_F(Records, ViewsCountInteractionsAndSessionsAndMoveTheSavedPosition)
{
    const auto& general = start().general;
    EXPECT_TRUE(general.shouldResetContentLaunch());
    institution->usageRecord->addUsage();
    campus.usageRecord->addUsage();
    court.usageRecord->addUsage();
    // 23 hours after the last interaction is still the same session; the 24 hours further down
    // start the second. The five interactions are three views before this pause and two after it.
    clock.advance(23 * 3600);
    court.usageRecord->addUsage();
    court.hotspotParent.hotspots[0]->usageRecord->addUsage();

    EXPECT_EQ(records->content.savedState, (TourPosition{42, 7, 1}));
    EXPECT_EQ(court.usageRecord->viewCount.value(), 2);
    EXPECT_TRUE(court.usageRecord->lastUpdate == records->now());
    EXPECT_EQ(general.totalInteractions.value(), 5);
    EXPECT_EQ(general.sessionCount.value(), 1);

    clock.advance(24 * 3600);
    court.usageRecord->addUsage();
    EXPECT_EQ(general.sessionCount.value(), 2);
    EXPECT_THROW(court.usageRecord->setDownloaded(true), KestoException);
}

TEST_F(Records, AProtectedUserLeavesOnlyTheFlags)
{
    start(true);
    // The file of a run without use serves as the baseline, and just the two flags are changed in
    // it. The view count, times, saved position and interaction total of the second run must
    // therefore stay at their old values.
    json expected = fileAtExit();
    json& record = expected["content"]["usage"]["children"]["Institution"][0]["Value"];
    record["wasVisited"]["_value"] = record["wasDownloaded"]["_value"] = true;

    start(true);
    institution->usageRecord->addUsage();
    institution->usageRecord->addTime(5);
    institution->usageRecord->setMaxContentTime(9);
    institution->usageRecord->setDownloaded(true);
    EXPECT_EQ(fileAtExit(), expected);
}

TEST_F(Records, ValuesThatJsonCannotHoldDoNotSpoilTheFile)
{
    // The byte 0xff is not valid UTF-8 and comes back as the replacement character U+FFFD. NAN
    // must be ignored when added, or the sum of 5 would be lost, and INFINITY has no JSON form.
    start().general.userRole = "\xff";
    court.usageRecord->addTime(5);
    court.usageRecord->addTime(NAN);
    court.usageRecord->setMaxContentTime(INFINITY);

    EXPECT_EQ(start().general.userRole.value(), "\uFFFD");
    EXPECT_EQ(court.usageRecord->timeViewed(), 5);
}

TEST_F(Records, SceneInfoCountsTheElementsAndTheVisits)
{
    start();
    const MVC::SceneInfo info(court, 0, 2, "Court", R"(<p>See <a href="https://h.example">this</a></p>)", false);
    EXPECT_NE(info.description().find("#01B4D5"), std::string::npos);
    EXPECT_TRUE(info.hasNext() && !info.hasPrevious());
    EXPECT_EQ(info.interactiveElementsCount(), 5);
    EXPECT_EQ(info.visitedInteractiveElementsCount(), 0);

    info.hotspots()[1]->usageRecord->addUsage();
    info.actionZones()[0]->usageRecord->addUsage();
    EXPECT_EQ(ids(info.visitedHotspots()), std::vector{102});
    EXPECT_EQ(info.visitedInteractiveElementsCount(), 2);
}

TEST(RecordsOfTheCore, OutlastASecondLoadAndTheCoreItself)
{
    BootedCore app;
    EXPECT_THROW(UserRecords::instance(), KestoException);
    ContentRoot root;
    UserRecords::load(root);
    EXPECT_EQ(core().analyticsManager->deviceIdentifier(), app.device.facts.uniqueId);
    UserRecords::instance().general.firstLaunch = false;

    const SearchContent list(QKSearchDataModel::parse(R"({"data":{"results":[{"inst_id":42},{"inst_id":43}]}})"));
    const auto model = QKDataModel::parse(R"({"data":{"institutions":{"inst_id":42}}})");
    root.add(std::make_shared<Institution>(model.data.institutions, MediaQualities()));
    UserRecords::load(root);
    EXPECT_FALSE(list.institution(42)->isDownloaded());
    root.orderedInstitutions[0]->usageRecord->setDownloaded(true);

    app.shutDown();
    app.boot();
    ContentRoot emptyRoot;
    UserRecords::load(emptyRoot);
    EXPECT_FALSE(UserRecords::instance().general.firstLaunch);
    // The root is empty in this run, so the answer comes from the saved record of institution 42;
    // 43 was never marked as downloaded.
    EXPECT_TRUE(list.institution(42)->isDownloaded());
    EXPECT_FALSE(list.institution(43)->isDownloaded());
}

class RecordsThreaded : public Records {
protected:
    // Reads the file, not the records in memory, so a test must first make sure that the save has
    // finished.
    int savedInteractions() const { return file().at("general").at("totalInteractions").at("_value"); }
};

TEST_F(RecordsThreaded, ChangesDuringASaveAreWrittenTogetherAfterIt)
{
    std::latch isWriting(1);
    std::latch mayGoOn(1);
    int steps = 0;
    // Returning an empty error code lets a write step go ahead. The first call reports that the
    // save has begun, then blocks until the test releases mayGoOn.
    const Files::WriteGate gate([&](const auto&) {
        if (steps++ == 0)
            isWriting.count_down();
        mayGoOn.wait();
        return std::error_code();
    });

    start();
    isWriting.wait();
    for (int view = 0; view < 10; ++view)
        court.usageRecord->addUsage();
    // Ten views and a new bind arrive while the first save is held up, and share one second save:
    // two saves of two steps make the 4 below.
    records->bind(root);
    mayGoOn.count_down();
    pool.deInit();

    EXPECT_EQ(savedInteractions(), 10);
    EXPECT_EQ(steps, 4) << "two saves, each an append and a commit";
}

TEST_F(RecordsThreaded, NothingIsLostAtExitWhateverTheWorkersAreDoing)
{
    for (int run = 1; run <= 12; ++run) {
        start();
        // From run 10 on the pool has been shut down, so destroying the records has to save
        // without its workers. A run adds 20 views and one interaction to the saved total, which
        // gives 21 after the first and 252 after the twelfth.
        if (run == 10)
            pool.deInit();
        for (int view = 0; view < 20; ++view)
            court.usageRecord->addUsage();
        records->general.addInteraction();
        records.reset();
        EXPECT_EQ(savedInteractions(), run * 21);
    }
}

TEST_F(RecordsThreaded, AFailedSaveKeepsTheFileAndDoesNotStopTheNext)
{
    start();
    court.usageRecord->addUsage();
    records.reset();

    std::latch hasFailed(1);
    {
        // The gate is gone at the end of this block, so writes fail inside it and can succeed
        // after it.
        const Files::WriteGate gate([&](const auto&) {
            hasFailed.count_down();
            return std::make_error_code(std::errc::no_space_on_device);
        });
        start();
        hasFailed.wait();
    }
    EXPECT_EQ(savedInteractions(), 1);

    court.usageRecord->addUsage();
    pool.deInit();
    EXPECT_EQ(savedInteractions(), 2);
    EXPECT_EQ(log.count("Error saving"), 1);
}

} // namespace
} // namespace Kesto::Testing
