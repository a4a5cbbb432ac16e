/*
 * These tests run a core against a sample HTTP server, first through the network service alone and
 * then through the storage service, which fetches its assets over it. A test routes what the
 * server answers, often adds a fault that spoils the exchange, completes a request, and then
 * checks the error text, the cached files, the log or the number of exchanges the server saw.
 * Faults, the device's free space and core settings last from one request to the next within a
 * test, so the order of its steps matters.
 */
#include "ServicesTest.h"
#include "engine/Files.h"
#include "host/net/NetworkPolicy.h"
#include "services/StorageService.h"

namespace Kesto::Testing {
namespace {

using namespace Services;
using Sample::Failure;
using HttpRequest = NetworkService::HttpRequest;
using RawDataRequest = StorageService::RawDataRequest;
using DownloadAssetRequest = StorageService::DownloadAssetRequest;
using Mode = StorageService::DataCacheMode;
using NetworkThreaded = ServicesTest;
using StorageThreaded = ServicesTest;

TEST_F(NetworkThreaded, CarriesTheCommandAndBringsTheReply)
{
    // The reply repeats the request's body, so its length tells what was sent: 9 bytes for the
    // POST, while the HEAD below carries no body and is told of the 4 bytes before it.
    server.route("/echo", [](const Sample::Request& request) {
        return Sample::Reply{.body = "got " + request.body, .headers = {{"Set-Cookie", "a=b"}}};
    });
    HttpCommand command(HttpCommand::Verb::post, server.url("/echo"), "text/x-note", "hello");
    command.setParameter("q", "a b");
    command.addHeader("Cookie", "c=d");

    const auto post = complete(HttpRequest::make(command));
    EXPECT_FALSE(post->error);
    EXPECT_EQ(post->responseBodyAsString(), "got hello");
    EXPECT_EQ(post->responseHeader("set-cookie"), "a=b");
    const Sample::Request seen = server.requests("/echo").at(0);
    // The parameter arrives in the query, with its space encoded as a plus.
    EXPECT_EQ(seen.target, "/echo?q=a+b");
    EXPECT_EQ(seen.header("content-type"), "text/x-note");
    EXPECT_EQ(seen.header("cookie"), "c=d");

    const auto head = complete(HttpRequest::make(command.headCommand()));
    EXPECT_EQ(head->contentLength, 4u);
    EXPECT_FALSE(head->responseBody);
}

TEST_F(NetworkThreaded, OnlyAWholeGoodBodyReplacesTheFile)
{
    const auto asset = assetAt("/file", "a.jpg");
    ASSERT_FALSE(asset->writeBytes("old"));
    // A request given a path writes the body to that file and leaves responseBody unset.
    const auto download = [&] { return complete(HttpRequest::make(get("/file"), asset->absolutePath)); };
    server.route("/file", Sample::Reply{.body = std::string(100'000, 'n')});

    for (const auto failure : {Failure::refused, Failure::status, Failure::cutShort, Failure::stallMidway}) {
        // The stall ends by running into this limit, so it gets 300 ms; the other failures keep 30
        // s, so that a slow machine is not taken for a stalled server.
        host.networkPolicy().stallLimit = std::chrono::milliseconds(failure == Failure::stallMidway ? 300 : 30'000);
        server.fail({failure, "/file"});
        EXPECT_TRUE(errorOf(download()).starts_with("Error processing network request: "));
        EXPECT_EQ(asset->readBytes(), "old");
        EXPECT_EQ(cachedFiles("Inst"), Lines{"i1/Image/a.jpg"});
        server.heal();
    }

    host.networkPolicy().stallLimit = std::chrono::seconds(30);
    EXPECT_FALSE(download()->responseBody);
    EXPECT_EQ(asset->readBytes()->size(), 100'000u);

    // An empty body is no error, but it replaces nothing: the file keeps its 100,000 bytes.
    server.route("/file", Sample::Reply{});
    EXPECT_FALSE(download()->error);
    EXPECT_EQ(asset->readBytes()->size(), 100'000u);
}

TEST_F(NetworkThreaded, CancellingEndsWhatIsInFlightOrElseTheNextExchange)
{
    server.fail({Failure::stall, "/slow"});
    const auto slow = HttpRequest::make(get("/slow"));
    slow->send();
    // The request must have reached the server first, or the cancel could find nothing in flight
    // and fall on a later exchange.
    waitForRequests("/slow");
    complete(NetworkService::CancelDownloadsRequest::make());
    ASSERT_TRUE(waitUntil([&] { return slow->isFinished(); }));
    EXPECT_EQ(errorOf(slow), "Request cancelled.");

    // With nothing in flight, this cancel waits for the next exchange and is used up by it: the
    // first request below fails and the second gets its 204.
    complete(NetworkService::CancelDownloadsRequest::make());
    EXPECT_EQ(errorOf(complete(HttpRequest::make(get("/generate_204")))), "Request cancelled.");
    EXPECT_EQ(complete(HttpRequest::make(get("/generate_204")))->responseCode, 204);
}

TEST_F(NetworkThreaded, AnEndlessReplyInMemoryEndsAtItsLimitAndItsErrorTextStaysShort)
{
    // The byte 0xFF is never valid in UTF-8 and turns into a replacement character of three bytes,
    // so the bound on the error's size has to hold after the replacing.
    server.route("/echo", Sample::Reply{.status = 500, .body = std::string(50'000, '\xFF')});
    const std::string error = errorOf(complete(HttpRequest::make(get("/echo"))));
    EXPECT_TRUE(error.ends_with("\u2026 (50,000 bytes)")) << error;
    EXPECT_LT(error.size(), 1024 + 100) << "a kilobyte of replaced bytes, and the words around it";
    EXPECT_NE(error.find("\uFFFD"), std::string::npos);

    // The content comes through the storage service, and the session replies straight from the network service.
    server.route("/reply", Sample::Reply{.body = "{}"});
    // A body without an end has to be cut off by the client: at 32 MiB for this JSON asset, and at
    // 1 MiB for the plain request further down.
    server.fail({Failure::endless, "/reply"});
    const auto content = assetAt("/reply", "Institution.json", AssetType::json);
    const auto parses = [](std::string_view) { return true; };
    const std::string contentError = errorOf(complete(RawDataRequest::make(content, Mode::updateOnly, parses)));
    EXPECT_NE(contentError.find("longer than the 33554432 bytes"), std::string::npos) << contentError;
    const std::string sessionError = errorOf(complete(HttpRequest::make(get("/reply"))));
    EXPECT_NE(sessionError.find("longer than the 1048576 bytes"), std::string::npos) << sessionError;
    for (const std::string& line : log.lines())
        EXPECT_LT(line.size(), 5000u);
}

TEST_F(StorageThreaded, ADownloadEndsAtTheLengthAnnouncedElseSizedElseAllowedForItsKind)
{
    const std::string body(100'000, 'n');
    server.route("/file", Sample::Reply{.body = body});
    server.fail({Failure::endless, "/file", "GET"});
    const auto asset = assetAt("/file", "a.jpg");
    // This records the length in a.size, and the record becomes the limit for a body that never
    // ends. It outlives the failed download, while nothing of the picture stays.
    ASSERT_FALSE(asset->setContentLength(body.size()));
    EXPECT_NE(
        errorOf(complete(DownloadAssetRequest::make(asset))).find("longer than the 100000 bytes"), std::string::npos);
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i1/Image/a.size"});

    // Without a recorded length the limit is that of a picture, 64 MiB, and the failure leaves no
    // record for b.jpg.
    const auto unsized = assetAt("/file", "b.jpg");
    EXPECT_NE(errorOf(complete(DownloadAssetRequest::make(unsized))).find("longer than the 67108864 bytes"),
        std::string::npos);
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i1/Image/a.size"});

    // What the reply announces counts over what was recorded before.
    server.heal();
    // The record now says 10, but the reply announces 100,000, and the whole body must be taken.
    ASSERT_FALSE(asset->setContentLength(10));
    EXPECT_FALSE(complete(DownloadAssetRequest::make(asset))->error);
    EXPECT_EQ(asset->readBytes(), body);
}

TEST_F(StorageThreaded, NoLengthThatIsAnnouncedOrSizedTakesABodyPastItsKindsLimit)
{
    server.route("/huge", Sample::Reply{.body = "huge"});
    // The announced length is 4 GiB, exactly 2 to the power of 32, which a 32-bit count would wrap
    // to 0.
    server.fail({Failure::oversized, "/huge"});
    for (const auto& asset : {coverAt("/huge", "cover.jpg"), assetAt("/huge", "medium.jpg")}) {
        EXPECT_NE(errorOf(complete(DownloadAssetRequest::make(asset)))
                      .find("The reply announces 4294967296 bytes, more than the 67108864 that it may have"),
            std::string::npos)
            << asset->filename;
    }
    EXPECT_TRUE(cachedFiles("Inst").empty()) << "refused before a byte is written";
    EXPECT_EQ(log.count("announces 4294967296 bytes"), 4) << "the exchange and the download of each";

    server.heal();
    server.fail({Failure::endless, "/huge", "GET"});
    const auto sized = assetAt("/huge", "sized.jpg");
    // The shift is made in 64 bits because the result does not fit a 32-bit int. The 4 GiB are
    // recorded, yet the limit stays at the 64 MiB of a picture.
    ASSERT_FALSE(sized->setContentLength(std::uint64_t{4} << 30));
    EXPECT_NE(
        errorOf(complete(DownloadAssetRequest::make(sized))).find("longer than the 67108864 bytes"), std::string::npos);
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i1/Image/sized.size"});
}

TEST_F(StorageThreaded, ADownloadLeavesTheRoomThatTheUserKeepsAndTheTourStillGetsWhatItShows)
{
    const int kept = core().config.content.diskSpaceRequirement();
    server.route("/big", Sample::Reply{.body = std::string(3 << 20, 'b')});
    server.route("/small", Sample::Reply{.body = "small"});
    const auto stored = assetAt("/small", "stored.jpg");
    EXPECT_FALSE(complete(DownloadAssetRequest::make(stored))->error);
    // From here 2 MB are free beyond what the user keeps, and the big file takes 3. The picture
    // stored before this must still be cached at the end.
    device.freeMegabytes = kept + 2;

    const auto sized = assetAt("/big", "sized.jpg");
    ASSERT_FALSE(sized->setContentLength(3 << 20));
    EXPECT_NE(errorOf(complete(DownloadAssetRequest::make(sized))), "");
    EXPECT_TRUE(server.requests("/big").empty()) << "a file known not to fit is not begun";

    // With no length announced, the shortage shows while the body is being written, so this
    // refusal costs an exchange where the one above cost none.
    server.fail({Failure::noContentLength, "/big"});
    const auto unsized = assetAt("/big", "unsized.jpg");
    EXPECT_EQ(errorOf(complete(DownloadAssetRequest::make(unsized))), "No room on the disk for: " + unsized->url())
        << "stopped part-way, as one that was not begun";
    EXPECT_EQ(server.requests("/big").size(), 1u);
    EXPECT_EQ(log.count("Downloads stop while they would leave less than"), 1);

    // A request for the bytes themselves still succeeds: all 3 MiB come back in memory, and
    // nothing of shown.jpg stays in the cache.
    const auto shown = complete(RawDataRequest::make(assetAt("/big", "shown.jpg"), Mode::updateOnly));
    EXPECT_FALSE(shown->error);
    EXPECT_EQ(shown->dataAsString().size(), 3u << 20);
    EXPECT_EQ(cachedFiles("Inst"), (Lines{"i1/Image/sized.size", "i1/Image/stored.jpg", "i1/Image/stored.size"}));

    device.freeMegabytes = kept + 8;
    EXPECT_FALSE(complete(DownloadAssetRequest::make(unsized))->error);
    EXPECT_EQ(unsized->readBytes()->size(), 3u << 20);
}

TEST_F(StorageThreaded, WhatIsStoredAlwaysTakesWhatRoomTheDiskHasAndARefusalSaysWhy)
{
    server.route("/cover", Sample::Reply{.body = std::string(3 << 20, 'c')});
    // Free space starts below what the user keeps. Covers are stored all the same, by a download
    // and by a request for their bytes, while the ordinary picture at the end is refused.
    device.freeMegabytes = core().config.content.diskSpaceRequirement() - 224;

    const auto sized = coverAt("/cover", "sized.jpg");
    ASSERT_FALSE(sized->setContentLength(3 << 20));
    EXPECT_FALSE(complete(DownloadAssetRequest::make(sized))->error);
    const auto shown = coverAt("/cover", "shown.jpg");
    EXPECT_EQ(complete(RawDataRequest::make(shown, Mode::cacheAndUpdate))->dataAsString().size(), 3u << 20);
    EXPECT_EQ(cachedFiles("Inst"),
        (Lines{"i1/Image/shown.jpg", "i1/Image/shown.size", "i1/Image/sized.jpg", "i1/Image/sized.size"}));
    EXPECT_EQ(log.count("Downloads stop while they would leave less than"), 0);

    const auto medium = assetAt("/cover", "medium.jpg");
    ASSERT_FALSE(medium->setContentLength(3 << 20));
    EXPECT_EQ(errorOf(complete(DownloadAssetRequest::make(medium))), "No room on the disk for: " + medium->url());
    EXPECT_EQ(log.count("Downloads stop while they would leave less than"), 1);
}

TEST_F(StorageThreaded, APictureStoredAlwaysLeavesTheReserveAndTheTourStillGetsIt)
{
    const std::string picture(3 << 20, 'c');
    server.route("/cover", Sample::Reply{.body = picture});
    // The reserve is 100 MB, as the log line below says, so 102 are free and a 3 MiB picture would
    // leave 99.
    device.freeMegabytes = DiskRoom::reserveMegabytes + 2;
    const auto refusal = [&](const std::shared_ptr<AssetIdentifier>& cover) {
        return errorOf(complete(DownloadAssetRequest::make(cover))) == "No room on the disk for: " + cover->url();
    };

    const auto sized = coverAt("/cover", "sized.jpg");
    ASSERT_FALSE(sized->setContentLength(picture.size()));
    EXPECT_TRUE(refusal(sized));
    EXPECT_TRUE(server.requests("/cover").empty()) << "a picture known not to fit is not begun";
    // The three refusals come at different points: before any exchange, once the reply gives its
    // length, and while the body is being written. That makes two exchanges, not three.
    EXPECT_TRUE(refusal(coverAt("/cover", "announced.jpg")));
    server.fail({Failure::noContentLength, "/cover"});
    const auto unannounced = coverAt("/cover", "unannounced.jpg");
    EXPECT_TRUE(refusal(unannounced)) << "stopped part-way";
    EXPECT_EQ(server.requests("/cover").size(), 2u);
    EXPECT_EQ(log.count("Downloads stop while they would leave less than 100 MB free on the disk"), 1);

    const auto shown = complete(RawDataRequest::make(coverAt("/cover", "shown.jpg"), Mode::cacheAndUpdate));
    EXPECT_FALSE(shown->error);
    EXPECT_EQ(shown->dataAsString(), picture);
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i1/Image/sized.size"}) << "nothing partial is kept";

    // The reserve is small beside the room that media leave.
    device.freeMegabytes = DiskRoom::reserveMegabytes + 8;
    EXPECT_FALSE(complete(DownloadAssetRequest::make(unannounced))->error);
    EXPECT_EQ(unannounced->readBytes(), picture);
}

TEST_F(StorageThreaded, AnErrorPageThatTheDiskCannotTakeStillReadsAsItsStatus)
{
    const auto asset = assetAt("/file", "a.jpg");
    // The gate reports a full disk for the asset's own path and an empty error code, which means
    // success, for other files. The server's status has to win over the write error, or a missing
    // asset would be reported as a lack of room.
    const Files::WriteGate fullDisk([&](const std::filesystem::path& file) {
        return file == asset->absolutePath ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    for (const int status : {500, 404}) {
        server.route("/file", Sample::Reply{.status = status, .body = std::string(100'000, 'e')});
        EXPECT_EQ(errorOf(complete(DownloadAssetRequest::make(asset))),
            format("Bad response code ({0}) for url: {1}", status, asset->url()));
    }
    // One exchange for each status: the failed write of an error page does not lead to a second
    // attempt.
    EXPECT_EQ(server.requests("/file").size(), 2u);

    // Nor is a page that is not the asset asked for again to be shown from memory.
    server.route("/file", Sample::Reply{.status = 500, .body = std::string(100'000, 'e')});
    EXPECT_TRUE(complete(RawDataRequest::make(asset, Mode::updateOnly))->error);
    EXPECT_EQ(server.requests("/file").size(), 3u);
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i1/Image/a.bad"});
}

TEST_F(StorageThreaded, TheCacheModeAndTheNetworkDecideWhereTheBytesComeFrom)
{
    using enum Reachability;
    const std::string notOnline = "Attempt to update data while network not online";
    // Each row gives the mode, the network, whether old bytes are cached, and the data and error
    // expected. Cached bytes serve on a carrier network or without one unless the mode is
    // updateOnly, and cacheOnly still goes to the network when nothing is cached.
    const struct {
        Mode mode;
        Reachability network;
        bool isCached;
        std::string data;
        std::string error{};
    } cases[] = {
        {Mode::cacheOnly, localAreaNetwork, true, "old"},
        {Mode::cacheOnly, localAreaNetwork, false, "new"},
        {Mode::cacheAndUpdate, localAreaNetwork, true, "new"},
        {Mode::cacheAndUpdate, carrierDataNetwork, true, "old"},
        {Mode::cacheAndUpdate, carrierDataNetwork, false, "new"},
        {Mode::cacheAndUpdate, notReachable, true, "old"},
        {Mode::cacheAndUpdate, notReachable, false, "", notOnline},
        {Mode::updateOnly, carrierDataNetwork, true, "new"},
        {Mode::updateOnly, notReachable, true, "", notOnline},
    };
    server.route("/file", Sample::Reply{.body = "new"});
    // The loop must take references: the trace finds the row's index by subtracting the array's
    // address, and a copy would lie elsewhere.
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto asset = assetAt("/file", "a.jpg");
        // The cache is set afresh for each row, since an earlier one may have left new bytes
        // there. Both calls return an error, so false means success.
        ASSERT_FALSE(each.isCached ? asset->writeBytes("old") : asset->deleteStorage());
        setNetwork(each.network);
        const auto request = complete(RawDataRequest::make(asset, each.mode));
        EXPECT_EQ(request->dataAsString(), each.data);
        EXPECT_EQ(errorOf(request), each.error);
    }
}

TEST_F(StorageThreaded, AFailedRefreshKeepsTheCachedCopyUnlessTheAssetIsGone)
{
    const auto asset = assetAt("/file", "a.jpg");
    const auto refresh = [&](Sample::Fault fault) {
        server.heal();
        server.fail(fault);
        return complete(RawDataRequest::make(asset, Mode::cacheAndUpdate));
    };
    server.route("/file", Sample::Reply{.body = "the new bytes"});
    ASSERT_FALSE(asset->writeBytes("old"));

    // The caller gets both the old bytes and the error that says why they were not refreshed.
    const auto failed = refresh({.status = 500});
    EXPECT_EQ(failed->dataAsString(), "old");
    EXPECT_EQ(errorOf(failed), "Bad response code (500) for url: " + asset->url());
    EXPECT_EQ(errorOf(refresh({Failure::refused})), "Bad response code (0) for url: " + asset->url());
    EXPECT_TRUE(refresh({Failure::cutShort})->error);

    // Unlike the 500, a 410 takes the cached copy away and leaves a.bad in its place.
    EXPECT_FALSE(refresh({.status = 410})->bytes);
    EXPECT_EQ(cachedFiles("Inst"), Lines{"i1/Image/a.bad"});

    // In memory too, neither an error page nor half a body passes for the asset.
    core().config.content.setUserWantsOfflineMode(false);
    // The old copy went with the 410, so there is nothing to fall back on, and the bytes must stay
    // unset.
    EXPECT_FALSE(refresh({.status = 500})->bytes);
    EXPECT_FALSE(refresh({Failure::cutShort})->bytes);
}

TEST_F(StorageThreaded, OneIdentifierSharesADownloadAndOneFileTakesTurns)
{
    server.route("/file", Sample::Reply{.body = std::string(100'000, 'n')});
    server.route("/other", Sample::Reply{.body = "other"});
    server.fail({Failure::stallMidway, "/file"});
    const auto asset = assetAt("/file", "a.jpg");
    std::vector<int> finished;
    // The first two requests share an identifier and so a download. The third has its own for the
    // same file, so it cannot join them and waits until the file is free.
    for (int number = 0; const auto& each : {asset, asset, assetAt("/file", "a.jpg")}) {
        RawDataRequest::make(each, Mode::updateOnly)->send(*this, [&finished, number](RawDataRequest& request) {
            EXPECT_FALSE(request.error);
            EXPECT_EQ(request.dataAsString().size(), 100'000u);
            finished.push_back(number);
        });
        ++number;
    }
    waitForRequests("/file");
    // Finishing a request for another file shows that the service is not blocked by the stall. The
    // count below is still 1, so the third request is waiting its turn.
    complete(RawDataRequest::make(assetAt("/other", "b.jpg"), Mode::updateOnly));
    EXPECT_EQ(server.requests("/file").size(), 1u);

    server.heal();
    ASSERT_TRUE(waitUntil([&] { return finished.size() == 3; }));
    EXPECT_EQ(finished, (std::vector{0, 1, 2}));
    EXPECT_EQ(server.requests("/file").size(), 2u);
}

} // namespace
} // namespace Kesto::Testing
