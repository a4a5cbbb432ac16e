/*
 * Runs the real HTTP client against a local TLS server that can be told to misbehave. Most tests
 * go through fetch, which sends a request, runs the harness until the reply arrives and leaves the
 * exchange behind for its byte counts. Downloads write to a LoggingSink, whose log the test
 * shares, so it can be read after the request has taken the sink. Faults last until heal, and the
 * network policy is changed in place between transfers. The last test puts a connectivity prober
 * on the same client and moves it on with the harness's clock.
 */
#include "engine/ports/HttpClient.h"
#include "host/net/CurlHttpClient.h"
#include "host/net/NetworkPolicy.h"
#include "host/net/ProbingConnectivity.h"
#include "server/SampleServer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using namespace std::chrono_literals;
using Sample::Failure;
using Method = HttpClient::Method;

// Outlives the sink that writes it. The two errors are set by a test beforehand and returned by
// the sink, to play a store that fails.
struct SinkLog {
    /// Heard before any bytes.
    std::optional<std::uint64_t> announcedLength;
    std::string bytes;
    std::error_code beginError;
    std::error_code writeError;
    bool finished = false;
};

struct LoggingSink final : HttpClient::Sink {
    explicit LoggingSink(std::shared_ptr<SinkLog> log)
        : log(std::move(log))
    {
    }

    std::error_code begin(std::uint64_t announcedLength) override
    {
        // A length announced after bytes have arrived is not recorded, so a late begin shows up as
        // a missing length.
        if (log->bytes.empty())
            log->announcedLength = announcedLength;
        return log->beginError;
    }

    std::error_code write(std::string_view bytes) override
    {
        // The bytes are logged even when an error is returned, so after a failed write the log
        // still holds the chunk that failed.
        log->bytes += bytes;
        return log->writeError;
    }

    std::error_code finish(const HttpClient::Response&) override
    {
        log->finished = true;
        return {};
    }

    std::shared_ptr<SinkLog> log;
};

// Member order matters: http and policy are references into the harness and need it built first.
// The harness is also destroyed before the server, so the server is still there while the client
// shuts down.
struct HttpThreaded : testing::Test {
    HttpThreaded()
    {
        policy.trustedCertificate = server.certificateFile();
        server.route("/page", Sample::Reply{.body = page, .headers = {{"X-Kind", "page"}}});
    }

    HttpClient::Response fetch(HttpClient::Request request)
    {
        std::optional<HttpClient::Response> response;
        // Declared after response and so destroyed before it. The callback writes to response by
        // reference and is tied to this owner.
        const Owner owner;
        exchange = http.send(std::move(request), {owner, [&](HttpClient::Response reply) { response = reply; }});
        EXPECT_TRUE(harness.waitUntil([&] { return response.has_value(); }));
        return response.value_or(HttpClient::Response());
    }

    HttpClient::Request download()
    {
        // A fresh log for each request. Set its errors between this call and fetch, once the log
        // exists and before the transfer starts.
        sink = std::make_shared<SinkLog>();
        return {.url = server.url("/page"), .sink = std::make_unique<LoggingSink>(sink)};
    }

    void redirect(const std::string& path, const std::string& to)
    {
        // The redirect has a body and an X-Kind of its own, so a client that mixes them into the
        // final reply is caught.
        server.route(
            path, Sample::Reply{.status = 302, .body = "moved", .headers = {{"Location", to}, {"X-Kind", "a"}}});
    }

    const std::string page = std::string(300'000, 'p');
    Sample::Server server;
    Harness harness;
    HttpClient& http = *harness.engine.ports.http;
    Host::NetworkPolicy& policy = harness.host.networkPolicy();
    std::shared_ptr<HttpClient::Exchange> exchange;
    std::shared_ptr<SinkLog> sink;
};

TEST_F(HttpThreaded, GetsHeadsPostsAndStreams)
{
    redirect("/moved", server.url("/page"));
    for (const Method method : {Method::get, Method::head}) {
        const auto response = fetch({method, server.url("/moved")});
        EXPECT_TRUE(response.succeeded()) << response.error;
        // HEAD brings no body but still reports the page's length, 300,000 bytes.
        EXPECT_TRUE(response.body == (method == Method::get ? page : ""));
        EXPECT_EQ(response.header("x-kind"), "page");
        EXPECT_EQ(exchange->contentLength(), page.size());
    }

    // The explicit length keeps the zero byte; without it the string would end after the first
    // letter.
    const std::string body("a\0b", 3);
    fetch({Method::post, server.url("/page"), {{"Content-Type", "application/json"}}, body});
    EXPECT_EQ(server.requests().back().body, body);
    EXPECT_EQ(server.requests().back().header("content-type"), "application/json");

    EXPECT_EQ(fetch(download()).body, "");
    EXPECT_TRUE(sink->finished && sink->bytes == page);
    EXPECT_EQ(sink->announcedLength, page.size());
    EXPECT_EQ(exchange->receivedBytes(), page.size());

    const auto missing = fetch({.url = server.url("/missing")});
    // A 404 is a reply and not a transfer error, so error stays empty and callers have to look at
    // the status.
    EXPECT_EQ(std::pair(missing.status, missing.error), std::pair(404, std::string()));
}

TEST_F(HttpThreaded, ATransferThatBreaksStallsOrCannotBeStoredIsAnError)
{
    // Short, so that the stalling faults end in 300 ms.
    policy.stallLimit = 300ms;
    for (const Failure failure :
        {Failure::refused, Failure::cutShort, Failure::stall, Failure::stallMidway, Failure::trickle}) {
        server.fail({failure});
        EXPECT_NE(fetch(download()).error, "") << int(failure);
        EXPECT_FALSE(sink->finished);
        // One reference left means the transfer has destroyed its sink by the time the reply is
        // heard.
        EXPECT_EQ(sink.use_count(), 1);
        server.heal();
    }

    // Long again, so that the error seen next comes from the sink and not from a stall.
    policy.stallLimit = 30s;
    auto request = download();
    sink->writeError = std::make_error_code(std::errc::no_space_on_device);
    EXPECT_NE(fetch(std::move(request)).error.find("No space"), std::string::npos);
    EXPECT_FALSE(sink->finished);

    // A sink that refuses the announced length gets none of the body.
    request = download();
    sink->beginError = std::make_error_code(std::errc::no_space_on_device);
    EXPECT_NE(fetch(std::move(request)).error.find("No space"), std::string::npos);
    EXPECT_EQ(sink->announcedLength, page.size());
    EXPECT_TRUE(sink->bytes.empty());
    EXPECT_FALSE(sink->finished);
}

TEST_F(HttpThreaded, ABodyIsHeldToItsLengthAndToWhatItsRequestAllows)
{
    // Rows come in pairs around a limit: a page of 300,000 bytes passes at 300,000 and fails at
    // 299,999, with its length announced or not. A zero unannouncedLimit leaves the request's
    // default in place.
    const struct {
        Failure failure;
        std::uint64_t largestBody;
        std::uint64_t unannouncedLimit;
        bool hasSink;
        bool succeeds;
    } cases[] = {
        {Failure::status, page.size(), 0, false, true},
        {Failure::status, page.size() - 1, 0, false, false},
        {Failure::noContentLength, page.size(), 0, false, true},
        {Failure::noContentLength, page.size() - 1, 0, false, false},
        {Failure::noContentLength, UINT64_MAX, page.size(), true, true},
        {Failure::noContentLength, UINT64_MAX, page.size() - 1, true, false},
        {Failure::endless, HttpClient::smallReplyLimit, 0, false, false},
        {Failure::endless, UINT64_MAX, 2 * page.size(), true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // A fault of another path leaves the page's reply as it is, with its length.
        server.fail({each.failure, each.failure == Failure::status ? "/elsewhere" : "/page"});
        auto request = each.hasSink ? download() : HttpClient::Request{.url = server.url("/page")};
        request.largestBody = each.largestBody;
        if (each.unannouncedLimit > 0)
            request.unannouncedLimit = each.unannouncedLimit;
        const auto response = fetch(std::move(request));
        EXPECT_EQ(response.error.empty(), each.succeeds) << response.error;
        EXPECT_EQ(each.hasSink && sink->finished, each.hasSink && each.succeeds);
        // No further than the chunk that crossed the limit.
        const std::uint64_t limit =
            std::min(each.largestBody, each.unannouncedLimit ? each.unannouncedLimit : UINT64_MAX);
        // A limit is noticed only after the chunk that crosses it has arrived. In the last row
        // that allows 600,000 + 65,536 = 665,536 bytes of an endless body.
        EXPECT_LE(exchange->receivedBytes(), limit + 65'536);
        server.heal();
    }
}

TEST_F(HttpThreaded, RefusesOtherSchemesStrangeCertificatesAndSmuggledHeaders)
{
    const std::string localFile = "file://" + server.certificateFile().string();
    redirect("/moved", localFile);
    // The local file is asked for directly and through a redirect, since a check on the first URL
    // alone would miss the second.
    for (const auto& url : {localFile, server.url("/moved")}) {
        const auto response = fetch({.url = url});
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
    }

    EXPECT_NE(fetch({.url = server.url("/page"), .headers = {{"Cookie", "a\r\nX-Evil: 1"}}}).error, "");
    policy.trustedCertificate.clear();
    EXPECT_NE(fetch({.url = server.url("/page")}).error.find("certificate"), std::string::npos);
    // Covers both fetches above: neither the header with a line break nor the untrusted connection
    // may lead to a request. A successful fetch of the page added earlier in this test would break
    // it.
    EXPECT_TRUE(server.requests("/page").empty());
}

TEST_F(HttpThreaded, AnAbortOrTheOwnersEndStopsTheTransferWithoutAWord)
{
    server.fail({Failure::stallMidway});
    for (const bool byAbort : {true, false}) {
        Owner owner;
        exchange = http.send(download(), {owner, [](const auto&) { ADD_FAILURE(); }});
        // The server stops after half the page, 150,000 bytes, so the transfer is surely under way
        // and waiting when it is told to stop.
        ASSERT_TRUE(harness.waitUntil([&] { return exchange->receivedBytes() == page.size() / 2; }));
        EXPECT_EQ(exchange->contentLength(), page.size());

        const auto asked = std::chrono::steady_clock::now();
        byAbort ? exchange->abort() : owner.dropCallbacks();
        ASSERT_TRUE(harness.waitUntil([&] { return sink.use_count() == 1; }));
        // Well under the stall limit, which shows that the stop ended the transfer and not the
        // time-out.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, policy.stallLimit / 2);
        // Gives a reply already queued the chance to arrive, where the callback would fail the
        // test.
        harness.frames(2);
    }
}

TEST_F(HttpThreaded, SignsARequestWithItsSessionToken)
{
    fetch({.method = Method::post,
        .url = server.url("/page"),
        .body = "{}",
        .signature = HttpClient::Signature{"us-east-1", "kinesis", "KEY", "secret", "token"}});
    const auto request = server.requests().back();
    const std::string authorization = request.header("authorization");
    EXPECT_TRUE(authorization.starts_with("AWS4-HMAC-SHA256 Credential=KEY/")) << authorization;
    // The scope also holds the date, which differs from day to day, so the parts around it are
    // matched separately.
    EXPECT_NE(authorization.find("/us-east-1/kinesis/aws4_request"), std::string::npos);
    EXPECT_NE(authorization.find("x-amz-security-token"), std::string::npos);
    EXPECT_EQ(request.header("x-amz-security-token"), "token");
}

TEST_F(HttpThreaded, ConnectivityIsVerifiedByA204AloneAndNoticesChanges)
{
    using enum Connectivity::Status;
    // The prober needs the curl client itself; the reference cast throws if the engine was given
    // another kind.
    Host::ProbingConnectivity connectivity(dynamic_cast<Host::CurlHttpClient&>(http), harness.device, harness.clock);
    std::vector<Connectivity::Status> heard;
    connectivity.statusChanged.connect(harness, [&](auto status) { heard.push_back(status); });
    // Moves the clock, updates once and expects exactly one status. Old news is cleared first, so
    // a repeated netVerified counts as newly heard.
    const auto hearsAfter = [&](double seconds, Connectivity::Status status) {
        heard.clear();
        harness.clock.advance(seconds);
        connectivity.update();
        return harness.waitUntil([&] { return !heard.empty(); }) && heard == std::vector{status};
    };

    connectivity.verifyWith(server.url(Sample::Paths::probe));
    EXPECT_EQ(connectivity.status(), pendingVerification);
    EXPECT_TRUE(hearsAfter(0, netVerified));
    harness.device.network = Reachability::carrierDataNetwork;
    EXPECT_TRUE(hearsAfter(2, netVerified));

    for (const Failure failure : {Failure::captivePortal, Failure::refused, Failure::stall}) {
        server.fail({failure});
        // A stalled probe is not answered, so it has to be begun 2 s ahead for the next 4 s to run
        // it out.
        if (failure == Failure::stall) {
            harness.clock.advance(2);
            connectivity.update();
        }
        EXPECT_TRUE(hearsAfter(4, offline)) << int(failure);
        server.heal();
        EXPECT_TRUE(hearsAfter(2, netVerified));
    }

    server.fail({Failure::stall});
    http.send({.url = server.url("/download")}, {harness, [](const HttpClient::Response&) {}});
    // With a download stalled on the same client, 2 + 4 + 4 = 10 s pass without a verdict. The 8 s
    // after that bring offline.
    for (const double seconds : {2, 4, 4}) {
        harness.clock.advance(seconds);
        connectivity.update();
    }
    EXPECT_EQ(connectivity.status(), netVerified) << "the app's own traffic may hold a probe up";
    EXPECT_TRUE(hearsAfter(8, offline));
    server.heal();
    EXPECT_TRUE(hearsAfter(2, netVerified));

    // With the server off no probe can be answered, so the statuses below must follow from the
    // device's reachability.
    server.switchOff();
    connectivity.verifyWith("");
    harness.device.network = Reachability::notReachable;
    EXPECT_TRUE(hearsAfter(0, offline));
    harness.device.network = Reachability::localAreaNetwork;
    EXPECT_TRUE(hearsAfter(2, netVerified));
}

} // namespace
} // namespace Kesto::Testing
