/*
 * Tests the download of a whole tour into the cache, from asking for sizes to removing the files.
 * The fixture serves a small tour of five files; openTour builds a content tree and a bundle from
 * it, prepareAssets starts the run, and waitUntilIdle ends the wait. The tests make requests or
 * writes fail, stall or run short of room, and then compare the bundle's figures with the files on
 * disk. Most work with a stalled server follows one order: fail, start, wait for the request, act,
 * heal.
 */
#include "services/MediaBundle.h"
#include "ServicesTest.h"
#include "content/ContentRoot.h"
#include "content/Institution.h"
#include "content/SearchContent.h"
#include "content/records/UserRecords.h"
#include "engine/Files.h"
#include "services/ContentService.h"
#include "services/StorageService.h"

#include <algorithm>

namespace Kesto::Testing {
namespace {

using namespace Services;
using Sample::Failure;
using Status = MediaBundle::Status;

constexpr int tourFiles = 5;
// The sum of the bodies in media below: talk, small, cover, large and film. The progress texts and
// percentages in the tests depend on it.
constexpr std::uint64_t tourBytes = 1000 + 2000 + 3000 + 4000 + 40'000;

/// A tour of one stop. Its panorama's two files are preferred; the cover, the narration and the film follow.
class MediaBundleThreaded : public ServicesTest {
protected:
    MediaBundleThreaded()
    {
        for (const auto& [path, body] : media)
            server.route(path, Sample::Reply{.body = body});
        // The text goes through format, so a doubled brace stands for one brace of the JSON and
        // {0} for the address of the tour's files.
        tourPayload = format(R"({{"data": {{"institutions": {{"inst_id": 42, "locations": [{{
            "loc_id": 7, "privacy": "public", "cover_photo": {{"full": "{0}/cover.jpg"}},
            "stops": [{{"stopid": 1, "main_media_id": 40, "main_media_type": "panorama",
                "descriptions": [{{"language": "English", "audio_url": "{0}/talk.mp3"}}]}}],
            "panoramas": [{{"id": 40, "stopid": 1, "largeurl": "{0}/large.jpg", "smallurl": "{0}/small.jpg"}}],
            "videos": [{{"id": 12, "playback_type": "flat", "url": "{0}/film.mp4"}}] }}] }} }} }})",
            server.url("/tour"));
        server.route(Sample::Paths::graphQL, Sample::Reply{.body = tourPayload});
    }

    ~MediaBundleThreaded() override { bundle.reset(); }

    /// As at a launch: a new tree, and a new bundle whose figures are watched.
    bool openTour()
    {
        // The old bundle goes first, so that two of them never work on the same files.
        bundle.reset();
        institution = complete(ContentService::GetInstitutionRequest::make(42))->institution;
        // This happens when the tour's own request fails and no copy is cached. The bundle then
        // stays null, and callers have to expect that.
        if (!institution)
            return false;
        // The ids of the payload's only location and stop, whose panorama decides which files are
        // preferred.
        bundle = std::make_shared<MediaBundle>(institution, 7, 1);
        for (auto* progress : {&bundle->bytesProgress, &bundle->itemProgress}) {
            progress->initObserver(*this, [](float value) {
                EXPECT_TRUE(core().mainQueue.isCurrentThread());
                EXPECT_TRUE(value >= 0 && value <= 1) << value;
            });
        }
        return true;
    }

    // A run is over when the state has returned to undefined. A bundle that is complete while the
    // state still says sizingMedia counts as well; sizingMedia alone means that sizes are still
    // being asked for.
    void waitUntilIdle()
    {
        ASSERT_TRUE(waitUntil([&] {
            const AppState state = core().globalState.appState;
            return state == AppState::undefined
                || (state == AppState::sizingMedia && bundle->status.value() == Status::complete);
        }));
    }

    void downloadTour()
    {
        if (!openTour())
            return;
        bundle->prepareAssets();
        waitUntilIdle();
    }

    /// Starts the download and lets it run until half of the film has come.
    void stallInTheFilm()
    {
        // Only the GET stalls. The HEAD request for the film's size goes through, so the totals
        // are known.
        server.fail({Failure::stallMidway, "film", "GET"});
        ASSERT_TRUE(openTour());
        bundle->prepareAssets();
        // The four other files make up 50,000 - 40,000 = 10,000 bytes. Anything above that is part
        // of the film.
        ASSERT_TRUE(waitUntil([&] { return bundle->processedBytes.value() > tourBytes - 40'000; }));
    }

    const std::vector<MediaBundle::Asset>& assets() const { return institution->orderedLocations[0]->assetIdentifiers; }

    // Compares three things: the names in the cache, the content of each stored file, and the
    // figures of the bundle. It holds after complete and incomplete runs alike, because the
    // expected count is taken from the disk.
    void expectOnlyWholeFiles()
    {
        for (const std::string& file : cachedFiles("Inst"))
            EXPECT_FALSE(file.ends_with(".qdlftmp") || file.ends_with(".new") || file.ends_with(".bad")) << file;
        // Without a tour there is no bundle to question, and only the check for leftovers applies.
        if (!bundle)
            return;
        int filesOnDisk = 0;
        for (const auto& asset : assets()) {
            if (const auto bytes = asset->readBytes()) {
                // Cutting the server's base address off leaves the path, such as /tour/film.mp4,
                // which is the key in media.
                const std::string& body = media.at(asset->url().substr(server.url().size()));
                EXPECT_TRUE(bytes == body) << asset->filename;
                EXPECT_EQ(asset->contentLength(), body.size());
                ++filesOnDisk;
            }
        }
        EXPECT_EQ(bundle->totalItems.value(), tourFiles);
        EXPECT_EQ(bundle->processedItems.value(), filesOnDisk);
        // The status must be complete with exactly five files on disk, and must not be with four.
        EXPECT_EQ(bundle->status.value() == Status::complete, filesOnDisk == tourFiles);
        // Holds even when files are missing: a failed download must not keep the tour from
        // starting.
        EXPECT_TRUE(bundle->preferredAssetsLoaded);
    }

    /// After a run with a failure: nothing wrong is on offer, and a second run completes the set. Clears the cache.
    void expectRecovery()
    {
        expectOnlyWholeFiles();
        downloadTour();
        expectOnlyWholeFiles();
        EXPECT_EQ(bundle->processedBytes.value(), tourBytes);
        // Each request that was started must also have ended, in success or in error. The lines
        // are only there when the caller has set the services category to trace.
        EXPECT_EQ(log.count("Routing request"), log.count("Finishing request") + log.count("finished with error"));
        // The next round has to start from nothing, since stored files would change the number of
        // its requests and writes.
        remove_all(storageRoot() / "Inst");
    }

    // Each body repeats a letter of its own, so a file stored under another's name is noticed.
    const std::map<std::string, std::string> media{{"/tour/small.jpg", std::string(2000, 's')},
        {"/tour/large.jpg", std::string(4000, 'l')}, {"/tour/cover.jpg", std::string(3000, 'c')},
        {"/tour/talk.mp3", std::string(1000, 't')}, {"/tour/film.mp4", std::string(40'000, 'f')}};
    std::string tourPayload;
    std::shared_ptr<QKContent::Institution> institution;
    std::shared_ptr<MediaBundle> bundle;
};

TEST_F(MediaBundleThreaded, SizesThenDownloadsInOrderIntoTheCachesLayout)
{
    ASSERT_TRUE(openTour());
    int itemsAtTheStart = 0;
    // Records how many files were there at the moment the preferred ones were reported; the two of
    // the panorama are expected.
    bundle->preferredAssetsLoaded.addObserver(*this, [&] { itemsAtTheStart = bundle->processedItems; });
    server.fail({Failure::stall, "/tour/", "GET"});
    bundle->prepareAssets();
    EXPECT_EQ(core().globalState.appState.value(), AppState::sizingMedia);

    // Five HEAD requests for the sizes and two GET requests, so both preferred files are fetched
    // at the same time.
    waitForRequests("/tour/", tourFiles + 2);
    EXPECT_EQ(bundle->toString(), "<DownloadProgressMonitor /5 items (0%), /50,000 bytes (0%)>");
    // A second call during a run must change nothing. A repeated request would raise the total of
    // ten that is checked below.
    bundle->prepareAssets();
    server.heal();
    waitUntilIdle();

    Lines fetched;
    for (const auto& request : server.requests("/tour/"))
        fetched.push_back(request.method + " " + request.path);
    ASSERT_EQ(fetched.size(), 2u * tourFiles);
    // Only the last three have a fixed order. The sizes and the two preferred files may reach the
    // server in any order.
    EXPECT_EQ(Lines(fetched.end() - 3, fetched.end()),
        (Lines{"GET /tour/cover.jpg", "GET /tour/talk.mp3", "GET /tour/film.mp4"}));
    EXPECT_EQ(itemsAtTheStart, 2);
    expectOnlyWholeFiles();
    EXPECT_EQ(bundle->bytesProgress.value(), 1);
    EXPECT_EQ(cachedFiles("Inst/i42"),
        (Lines{"JSON/Institution.json", "Loc/i7/Audio/Audio-Panorama-11-Undefined.mp3",
            "Loc/i7/Audio/Audio-Panorama-11-Undefined.size", "Loc/i7/Image/Panorama-40-High.jpg",
            "Loc/i7/Image/Panorama-40-High.size", "Loc/i7/Image/Panorama-40-Low.jpg",
            "Loc/i7/Image/Panorama-40-Low.size", "Loc/i7/Image/Photo-7-High.jpg", "Loc/i7/Image/Photo-7-High.size",
            "Loc/i7/Video/Video-12-Undefined.mp4", "Loc/i7/Video/Video-12-Undefined.size"}));

    // On the next launch the stored files and their size files are enough, so not even a HEAD
    // request is sent.
    server.forgetRequests();
    downloadTour();
    EXPECT_EQ(bundle->status.value(), Status::complete);
    EXPECT_TRUE(server.requests("/tour/").empty());
}

TEST_F(MediaBundleThreaded, TheRemainingQueueIsToldOnlyWhenANormalFileHandsOnToTheNext)
{
    VLogger::overrideCategory(LogCategory::content, LogLevel::info);
    // Collects the numbers from the lines that were logged since firstLine, so each run sees only
    // its own. The text searched for is 32 characters long, and the number starts right after it.
    const auto remainingCounts = [&](std::size_t firstLine) {
        std::vector<int> counts;
        const Lines lines = log.lines();
        for (auto line = lines.begin() + firstLine; line != lines.end(); ++line) {
            if (const auto at = line->find("Normal Assets Remaining Queue : "); at != line->npos)
                counts.push_back(std::stoi(line->substr(at + 32)));
        }
        return counts;
    };
    // With the film as its main medium, the stop has no panorama to prefer, and all five files are normal.
    std::string atTheFilm = tourPayload;
    const std::string_view panorama = R"("main_media_id": 40, "main_media_type": "panorama")";
    // If the payload's wording changes and the text isn't found, replace throws instead of testing
    // the same tour twice.
    atTheFilm.replace(atTheFilm.find(panorama), panorama.size(), R"("main_media_id": 12, "main_media_type": "video")");

    // With the panorama preferred, three files are normal. The cover hands on to the narration
    // with one left, and the narration to the film with none, which gives 1, 0. Five normal files
    // give 3, 2, 1, 0 in the same way.
    const std::tuple<const char*, std::string, std::vector<int>> runs[] = {
        {"at the panorama", tourPayload, {1, 0}}, {"at the film", atTheFilm, {3, 2, 1, 0}}};
    for (const auto& [start, payload, counts] : runs) {
        SCOPED_TRACE(start);
        server.route(Sample::Paths::graphQL, Sample::Reply{.body = payload});
        const std::size_t firstLine = log.lines().size();
        downloadTour();
        EXPECT_EQ(bundle->status.value(), Status::complete);
        EXPECT_EQ(remainingCounts(firstLine), counts);
        remove_all(storageRoot() / "Inst");
    }
}

TEST_F(MediaBundleThreaded, QualitiesOfOneAddressShareAFileAndOnlyTwoItemsOnOneAreReported)
{
    // The panorama's preview and the flat hotspot film's low quality come from the same address as the best one;
    // a hall photo and a hotspot photo, two items, are one picture on the server.
    const std::map<std::string, std::string> shared{{"/tour/pano.jpg", std::string(4000, 'p')},
        {"/tour/clip.mp4", std::string(20'000, 'v')}, {"/tour/twice.jpg", std::string(500, 'w')}};
    for (const auto& [path, body] : shared)
        server.route(path, Sample::Reply{.body = body});
    server.route(Sample::Paths::graphQL,
        Sample::Reply{.body = format(R"({{"data": {{"institutions": {{"inst_id": 42, "locations": [{{
            "loc_id": 7, "privacy": "public", "cover_photo": {{"full": "{0}/cover.jpg"}},
            "stops": [{{"stopid": 1, "main_media_id": 40, "main_media_type": "panorama"}}],
            "photos": [{{"photoid": 30, "largeurl": "{0}/twice.jpg"}}],
            "panoramas": [{{"id": 40, "stopid": 1, "largeurl": "{0}/pano.jpg", "smallurl": "{0}/pano.jpg",
                "hotspots": [
                    {{"id": 101, "media_items": [{{"item_type": "video", "item_id": 22,
                        "video": {{"id": 22, "playback_type": "flat", "url": "{0}/clip.mp4"}}}}]}},
                    {{"id": 102, "media_items": [{{"item_type": "photo", "item_id": 31,
                        "external_url": "{0}/twice.jpg"}}]}}] }}] }}] }} }} }})",
                          server.url("/tour"))});
    downloadTour();

    const auto& location = *institution->orderedLocations.at(0);
    // The best and the lowest quality must lead to the same stored file, not to two copies of it.
    for (const auto* item : {location.getMediaItem({QKContent::MediaType::video, 22}),
             location.getMediaItem({QKContent::MediaType::panorama, 40})}) {
        ASSERT_TRUE(item);
        const auto file = bestAssetOf(item)->assetUrl();
        EXPECT_TRUE(file && file->starts_with("file://")) << item->toString();
        EXPECT_EQ(lowestAssetOf(item)->assetUrl(), file) << item->toString();
    }
    // One request for the size and one for the content, although two qualities name the address.
    for (const char* path : {"/tour/pano.jpg", "/tour/clip.mp4"}) {
        Lines asked;
        for (const auto& request : server.requests(path))
            asked.push_back(request.method);
        EXPECT_EQ(asked, (Lines{"HEAD", "GET"})) << path;
    }
    // The picture that belongs to two photos is stored twice, once for each item. The shared
    // panorama and film are stored once, under the name of the best quality.
    EXPECT_EQ(cachedFiles("Inst/i42/Loc/i7"),
        (Lines{"Image/Panorama-40-High.jpg", "Image/Panorama-40-High.size", "Image/Photo-30-High.jpg",
            "Image/Photo-30-High.size", "Image/Photo-31-High.jpg", "Image/Photo-31-High.size", "Image/Photo-7-High.jpg",
            "Image/Photo-7-High.size", "Video/Video-22-Undefined.mp4", "Video/Video-22-Undefined.size"}));
    EXPECT_EQ(bundle->status.value(), Status::complete);
    // 4,000 for the panorama, 20,000 for the film, 3,000 for the cover and twice 500 for the
    // photos make 28,000.
    EXPECT_EQ(bundle->toString(), "<DownloadProgressMonitor 5/5 items (100%), 28,000/28,000 bytes (100%)>");

    Lines reported;
    for (const std::string& line : log.lines()) {
        if (line.find("Duplicate asset for download") != line.npos)
            reported.push_back(line);
    }
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("Photo-30-High.jpg"), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find("Photo-31-High.jpg"), std::string::npos) << reported[0];
}

TEST_F(MediaBundleThreaded, PreparingMarksTheInstitutionButOnlyADownloadIsReported)
{
    VLogger::overrideCategory(LogCategory::analytics, LogLevel::trace);
    ASSERT_TRUE(openTour());
    QKContent::ContentRoot contentRoot;
    contentRoot.add(institution);
    UserRecords::load(contentRoot);

    // With offline mode off there is nothing to fetch. The bundle must still report its preferred
    // files as loaded, so that the tour can start, and the institution is marked all the same.
    core().config.content.setUserWantsOfflineMode(false);
    bundle->prepareAssets();
    EXPECT_EQ(bundle->status.value(), Status::onlineOnly);
    EXPECT_TRUE(bundle->preferredAssetsLoaded);
    EXPECT_TRUE(institution->usageRecord->wasDownloaded);
    EXPECT_EQ(core().globalState.appState.value(), AppState::undefined);

    core().config.content.setUserWantsOfflineMode(true);
    // The second round finds everything stored, so it must not add a second report.
    for (int time = 0; time < 2; ++time) {
        bundle->prepareAssets();
        waitUntilIdle();
    }
    const auto isReport = [](const std::string& line) {
        return line.find("Analytics: ") != line.npos && line.find("DownloadContent") != line.npos;
    };
    EXPECT_EQ(std::ranges::count_if(log.lines(), isReport), 1);
}

TEST_F(MediaBundleThreaded, SurvivesTheFailureOfEachRequest)
{
    VLogger::overrideCategory(LogCategory::services, LogLevel::trace);
    for (const auto failure : {Failure::refused, Failure::status, Failure::cutShort}) {
        // One request for the tour, then a HEAD and a GET for each of the five files: 11 in all.
        // When the first one fails, there is no bundle.
        for (int nth = 1; nth <= 1 + 2 * tourFiles; ++nth) {
            SCOPED_TRACE(format("failure {0} of request {1}", static_cast<int>(failure), nth));
            server.fail({.failure = failure, .nth = nth});
            downloadTour();
            // Without this the failure could also hit the second run, which has to succeed.
            server.heal();
            expectRecovery();
        }
    }
}

TEST_F(MediaBundleThreaded, SurvivesTheFailureOfEachWrite)
{
    VLogger::overrideCategory(LogCategory::services, LogLevel::trace);
    int nth = 0;
    // The number of writes isn't known beforehand. Each round lets a later write fail, until a run
    // has fewer writes than nth and therefore goes through undisturbed.
    for (bool hasFailed = true; hasFailed;) {
        SCOPED_TRACE(++nth);
        int writes = 0;
        {
            // The gate lives only in this block, so the recovery run can write freely.
            const Files::WriteGate gate([&](const std::filesystem::path& file) {
                // The path is tested first, so writes outside the institutions' folder are neither
                // counted nor refused.
                const bool fails = file.string().find("/Inst/") != std::string::npos && ++writes == nth;
                return fails ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
            });
            downloadTour();
        }
        hasFailed = writes >= nth;
        expectRecovery();
    }
    // Shows that the gate really was asked: the loop must have seen at least 20 writes, four for
    // each file.
    EXPECT_GT(nth, 4 * tourFiles);
}

TEST_F(MediaBundleThreaded, OnlyAGoneAssetIsPrunedAndAFileOfUnknownLengthStillCounts)
{
    // A 404 takes the narration out of the set, while a 500 on the film's HEAD only leaves its
    // size unknown until it is downloaded. So 50,000 - 1,000 = 49,000 bytes remain, in four files.
    server.fail({.path = "talk", .status = 404});
    server.fail({.path = "film", .method = "HEAD", .status = 500});
    server.fail({Failure::noContentLength});
    downloadTour();
    EXPECT_EQ(bundle->status.value(), Status::complete);
    EXPECT_EQ(bundle->toString(), "<DownloadProgressMonitor 4/4 items (100%), 49,000/49,000 bytes (100%)>");
}

TEST_F(MediaBundleThreaded, AFileThatTheTourFetchedCountsAndRemovalTakesOnlyWhatWasThere)
{
    server.fail({.path = "film", .method = "GET"});
    downloadTour();
    EXPECT_EQ(bundle->status.value(), Status::inProgress);

    // With false the images stay and other media go. The small, large and cover pictures make
    // 2,000 + 4,000 + 3,000 = 9,000 bytes, which is 18% of 50,000.
    bundle->removeDownloads(false);
    EXPECT_EQ(bundle->status.value(), Status::onlineOnly);
    EXPECT_EQ(bundle->toString(), "<DownloadProgressMonitor 3/5 items (60%), 9,000/50,000 bytes (18%)>");

    // The film still fails here, so this run brings back only the narration and leaves the film as
    // the first asset to download.
    bundle->prepareAssets();
    waitUntilIdle();
    server.heal();
    // The film is fetched outside the bundle's own run, and the bundle must count it nevertheless.
    complete(StorageService::DownloadAssetRequest::make(bundle->assetsToDownload().at(0)));
    EXPECT_EQ(bundle->status.value(), Status::complete);

    // With true the images go too.
    bundle->removeDownloads(true);
    EXPECT_EQ(bundle->processedBytes.value(), 0u);
    for (const auto& asset : assets())
        EXPECT_FALSE(asset->exists());
}

TEST_F(MediaBundleThreaded, WithoutTheRoomThatTheUserKeepsTheDownloadStaysIncompleteUntilALaterPreparation)
{
    server.fail({.path = "film", .method = "GET"});
    downloadTour();
    server.heal();
    const std::uint64_t storedBytes = bundle->processedBytes.value();

    // Exactly the required room is free, so any further file would leave too little.
    device.freeMegabytes = core().config.content.diskSpaceRequirement();
    server.forgetRequests();
    downloadTour();
    EXPECT_EQ(bundle->status.value(), Status::inProgress);
    EXPECT_EQ(bundle->processedBytes.value(), storedBytes) << "what was stored stays";
    // Asking for the film's size is allowed; only fetching it is not.
    for (const auto& request : server.requests("film"))
        EXPECT_NE(request.method, "GET");
    EXPECT_EQ(log.count("Downloads stop while they would leave less than"), 1);
    expectOnlyWholeFiles();

    device.freeMegabytes += 64;
    downloadTour();
    EXPECT_EQ(bundle->status.value(), Status::complete);
    expectOnlyWholeFiles();
}

TEST_F(MediaBundleThreaded, RemovalWaitsForTheFileUnderWay)
{
    stallInTheFilm();
    bundle->removeDownloads(false);
    // The film is still being written, so the removal stays pending until that transfer has ended.
    EXPECT_EQ(bundle->status.value(), Status::cleaning);
    server.heal();
    ASSERT_TRUE(waitUntil([&] { return bundle->status.value() != Status::cleaning; }));
    EXPECT_EQ(bundle->status.value(), Status::onlineOnly);
    for (const auto& asset : assets())
        EXPECT_EQ(asset->exists(), asset->type == AssetType::image);
}

TEST_F(MediaBundleThreaded, ACancelledRequestStandsInNobodysWay)
{
    // Downloads the covers of the institution list with a bundle of its own. The folder is emptied
    // first, since stored covers would need no download and prove nothing.
    const auto downloadCovers = [&] {
        remove_all(storageRoot() / "Bundle");
        MediaBundle covers(*complete(ContentService::VerticalInstitutionsRequest::make("college"))->searchContent);
        covers.prepareAssets();
        ASSERT_TRUE(waitUntil([&] { return covers.status.value() == Status::complete; }));
        EXPECT_GT(covers.processedItems.value(), 1);
        EXPECT_FALSE(log.contains("Invalid simultaneous"));
    };

    // The first cancellation comes while sizes are being asked for, the second in the middle of a
    // file. In both cases the covers must download before the server heals.
    server.fail({Failure::stall, "film", "HEAD"});
    ASSERT_TRUE(openTour());
    bundle->prepareAssets();
    waitForRequests("film");
    bundle->cancelDownloads();
    downloadCovers();
    server.heal();
    EXPECT_EQ(bundle->status.value(), Status::undefined);

    stallInTheFilm();
    bundle->cancelDownloads();
    downloadCovers();
    server.heal();
    // A transfer that was under way ends only after the cancellation, so its closing line has to
    // be waited for.
    EXPECT_TRUE(waitUntil([&] { return log.contains("Cancel downloads completed."); }));
}

TEST_F(MediaBundleThreaded, ASecondLiveRequestIsTurnedDownWithoutHoldingUpTheStart)
{
    stallInTheFilm();
    MediaBundle covers(*complete(ContentService::VerticalInstitutionsRequest::make("college"))->searchContent);
    covers.prepareAssets();
    // The refused bundle still reports its preferred files as loaded. Otherwise whoever waits for
    // them would be stuck behind the other download.
    ASSERT_TRUE(waitUntil([&] { return covers.preferredAssetsLoaded && log.contains("simultaneous download"); }));
    server.heal();
    EXPECT_TRUE(waitUntil([&] { return bundle->status.value() == Status::complete; }));
}

TEST_F(MediaBundleThreaded, ACoreThatEndsInMidDownloadLeavesNoPartialFileAndTheNextGoesOn)
{
    stallInTheFilm();
    const auto partialFile = storageRoot() / "Inst/i42/Loc/i7/Video/Video-12-Undefined.qdlftmp";
    ASSERT_TRUE(waitUntil([&] { return exists(partialFile); }));
    const std::weak_ptr watched = bundle;
    // The core becomes the only owner, so the weak pointer expires at shutdown unless something
    // else still holds the bundle.
    core().mediaBundle = std::move(bundle);
    shutDown();
    EXPECT_TRUE(watched.expired());
    // The partial file may disappear a little after the core has ended, so this waits instead of
    // checking at once.
    ASSERT_TRUE(waitUntil([&] { return !exists(partialFile); }));

    server.heal();
    server.forgetRequests();
    connect();
    downloadTour();
    expectOnlyWholeFiles();
    EXPECT_EQ(bundle->status.value(), Status::complete);
    // Four files and all the sizes are still stored, which leaves one GET for the film.
    EXPECT_EQ(server.requests("/tour/").size(), 1u);
}

TEST_F(MediaBundleThreaded, ProgressIsLoggedAtBothEndsAndOnceASecondBetween)
{
    VLogger::overrideCategory(LogCategory::network, LogLevel::debug);
    const double began = clock.seconds();
    stallInTheFilm();
    // The first line comes before any size is known, which is why its figures are blank.
    EXPECT_TRUE(log.contains("Download Progress: <DownloadProgressMonitor /5 items (0%), / bytes (0%)>"));
    // More than a second has to pass before another line is due. The film is half done, so four of
    // five items are expected.
    clock.advance(1.5);
    ASSERT_TRUE(waitUntil([&] { return log.contains("Download Progress: <DownloadProgressMonitor 4/5 items"); }));
    server.heal();
    waitUntilIdle();
    EXPECT_TRUE(log.contains("Download Progress: <DownloadProgressMonitor 5/5 items (100%), 50,000/50,000 bytes"));
    // One line for each end and at most one for each second between. If 1.5 seconds passed in all,
    // the limit is 3.5, so three lines.
    EXPECT_LE(log.count("Download Progress"), 2 + clock.seconds() - began);
}

TEST_F(MediaBundleThreaded, TheMoveToShutdownStartsNoFurtherDownload)
{
    server.fail({Failure::stall, "talk", "GET"});
    ASSERT_TRUE(openTour());
    bundle->prepareAssets();
    // The HEAD and the GET: the narration must be under way before the shutdown begins.
    waitForRequests("talk", 2);
    core().transitionToState(LifecycleState::shutdown);
    server.heal();
    // The narration that was already running may finish, which makes four. Only the film, next in
    // line, must not start.
    ASSERT_TRUE(waitUntil([&] { return bundle->processedItems.value() == tourFiles - 1; }));
    // The round trip of another request gives a film download that was started after all the time
    // to show up at the server.
    complete(NetworkService::HttpRequest::make(get(Sample::Paths::probe)));
    EXPECT_EQ(server.requests("film").size(), 1u) << "only its size was asked for";
}

using SampleTourDownload = ServicesTest;

TEST_F(SampleTourDownload, BringsTheBestAndTheLowestFileOfEveryItem)
{
    const auto institution = complete(ContentService::GetInstitutionRequest::make(42))->institution;
    MediaBundle bundle(institution, 0, 0);
    server.fail({Failure::stall, "", "HEAD"});
    bundle.prepareAssets();
    // The limit on simultaneous HEAD requests is only put to the test when there are more items
    // than it allows.
    ASSERT_GT(bundle.totalItems.value(), ContentService::headRequestMaxCount);
    waitForRequests("/media/", ContentService::headRequestMaxCount);
    // Once this other request has been answered, a HEAD request beyond the limit would have
    // arrived too.
    complete(NetworkService::HttpRequest::make(get(Sample::Paths::probe)));
    EXPECT_EQ(std::ssize(server.requests("/media/")), ContentService::headRequestMaxCount);

    server.heal();
    ASSERT_TRUE(waitUntil([&] { return bundle.status.value() == Status::complete; }));
    for (const auto* location : institution->orderedLocations) {
        for (const auto& item : location->mediaItems)
            EXPECT_TRUE(bestAssetOf(item.get())->hasStorage() && lowestAssetOf(item.get())->hasStorage());
    }
}

} // namespace
} // namespace Kesto::Testing
