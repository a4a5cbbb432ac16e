/*
 * Tests how analytics records travel to the data stream: their order and text, their signature,
 * the sharing of credentials, and what is lost when a service fails or stalls. Some tests put the
 * records into a separate stream server, run as a child process, and read them back from there;
 * the others inspect what the sample server received. Sending is asynchronous, so a test tracks
 * its events, waits until the log shows how many were posted or lost, and only then looks at the
 * results.
 */
#include "bus/TrackingMessages.h"
#include "core/Analytics.h"
#include "engine/Files.h"
#include "engine/ports/Cloud.h"
#include "engine/ports/HttpClient.h"
#include "kernel/KestoException.h"
#include "support/Journey.h"
#include "support/SampleHarness.h"
#include "support/TemporaryFolder.h"
#include "support/TwoStops.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

using namespace Kesto;
using namespace Kesto::Analytics;
using nlohmann::json;
namespace Paths = Sample::Paths;

namespace {

using Process = std::unique_ptr<FILE, int (*)(FILE*)>;

/// Runs a script of tests/peers, whose packages `tools/setup --tests` installs. Closing its input waits for its end.
Process startPeer(const std::string& script, const std::string& argument = {})
{
    // The "w" gives the script its input through a pipe. The "e" keeps later child processes from
    // inheriting our end of it; one that held it open would keep the script from seeing its input
    // end, and pclose would wait on.
    return {popen(format("node '{0}/{1}' '{2}'", KESTO_PEERS_FOLDER, script, argument).c_str(), "we"), pclose};
}

// The decoder turns the padding into zero bytes and counts them in its result, so the length is
// taken from the first zero instead: "YQ==" decodes to 'a' and two zeros, and comes back as "a".
// The spare bytes of the zeroed buffer end the string when there is no padding. Data with a zero
// byte inside would be cut short, which JSON text does not contain.
std::string fromBase64(const std::string& text)
{
    std::vector<unsigned char> bytes(text.size() + 1);
    EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    return reinterpret_cast<const char*>(bytes.data());
}

/// An implementation of the data stream that is not ours, on a free loopback port, with one stream of one shard.
class Kinesalite {
public:
    Kinesalite(Testing::Harness& harness, std::string streamName)
        : harness(harness)
        , streamName(std::move(streamName))
        , process(startPeer("stream.js", folder.path / "port"))
    {
        // The script is given the path of a file for its port, and the appearance of that file is
        // the sign that it has started.
        if (!harness.waitUntil([&] { return exists(folder.path / "port"); }))
            throw KestoException("kinesalite did not start");
        const std::optional<std::string> port = Files::read(folder.path / "port");
        if (!port)
            throw KestoException("kinesalite wrote no port");
        url = "http://127.0.0.1:" + *port;
        // The member and not the parameter of the same name, which has been moved from by now.
        call("CreateStream", {{"StreamName", this->streamName}, {"ShardCount", 1}});
        // A new stream takes no records until it is active. The status is null on the first pass,
        // which differs from "ACTIVE", so at least one description is requested.
        for (json stream; stream["StreamDescription"]["StreamStatus"] != "ACTIVE";)
            stream = call("DescribeStream", {{"StreamName", this->streamName}});
    }

    /// The data of every record, oldest first, each under the partition key of the app's.
    std::vector<json> records()
    {
        // TRIM_HORIZON starts at the oldest record kept. The stream has a single shard, so its
        // first shard holds all the records, in order.
        const json iterator = call("GetShardIterator",
            {{"StreamName", streamName}, {"ShardId", "shardId-000000000000"}, {"ShardIteratorType", "TRIM_HORIZON"}});
        std::vector<json> data;
        // The reply to the first call is passed on as it is, since its ShardIterator member is
        // just what GetRecords takes. One page is read.
        const json page = call("GetRecords", iterator);
        for (const json& record : page.at("Records")) {
            EXPECT_EQ(record.at("PartitionKey"), "partitionKey");
            data.push_back(json::parse(fromBase64(record.at("Data"))));
        }
        return data;
    }

    std::string url;

private:
    json call(const std::string& operation, const json& input)
    {
        // The callback writes to a local variable of this call, so it is bound to an owner that
        // lives no longer than the call.
        const Owner caller;
        std::optional<HttpClient::Response> response;
        harness.engine.ports.http->send({.method = HttpClient::Method::post,
                                            .url = url,
                                            .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                                                {"X-Amz-Target", "Kinesis_20131202." + operation}},
                                            .body = input.dump(),
                                            .signature = {{"us-east-1", "kinesis", "reader", "secret"}}},
            {caller, [&](HttpClient::Response reply) { response = std::move(reply); }});
        EXPECT_TRUE(harness.waitUntil([&] { return response.has_value(); }));
        // Covers both a reply that never came, for which the message has no details, and one that
        // reports an error.
        if (!response || !response->succeeded())
            throw KestoException("{0} failed: {1}", operation, response ? response->error + response->body : "");
        // Does not throw on a body that is not JSON: CreateStream succeeds with an empty one. Such
        // a body gives a discarded value, which the constructor ignores for that call.
        return json::parse(response->body, nullptr, false);
    }

    Testing::Harness& harness;
    const std::string streamName;
    // Declared before the process, which needs the path when it starts. Members are destroyed in
    // reverse, so the script has ended before its folder goes.
    const Testing::TemporaryFolder folder;
    const Process process;
};

class DataStream : public testing::Test, public Testing::SampleHarness {
protected:
    /// Boots and identifies, which puts the record of the start.
    void start()
    {
        connect();
        identify("the-device");
    }

    // Both numbers are totals since the log began, not since the last wait, and must match
    // exactly: a test that waited for 0 and 2 and then has one more posted and two more lost waits
    // for 1 and 4.
    [[nodiscard]] bool waitForOutcomes(int put, int lost)
    {
        return waitUntil([&] { return log.count("Kinesis Posted") == put && log.count("Kinesis Exception") == lost; });
    }
};

struct StreamJourney : testing::Test, Testing::Journey {};

} // namespace

TEST_F(DataStream, RecordsAreReadBackFromAnIndependentStreamInOrderAndIntact)
{
    // Comes first because the deployment has to name the server's port, which is known only once
    // it runs.
    Kinesalite stream(*this, "tours");
    const auto deployment = server.writeDeployment(Sample::Deployment::standalone, [&](json& settings) {
        settings["deployment"].update({{"kinesisUrl", stream.url}, {"kinesisStream", "tours"}});
    });
    boot({.deployment = Files::read(deployment / "Deployment.json")});
    identify("the-device");
    const Testing::TwoStops stops;
    stops.show(2);
    post<Notify::TrackHotspot>(Notify::TrackedState::opened, QKContent::MediaType::photo);
    // Three labels, each a byte longer than the last, take otherwise equally long records through
    // the three remainders by 3, and so through Base64 with no, one and two padding signs. The
    // fourth is not valid UTF-8 and is expected back as the replacement character.
    for (const char* label : {"a", "ab", "abc", "\xFF"})
        track(EventName::mapShown, {{PName::label, label}});
    // The start, the hotspot and the four labels.
    ASSERT_TRUE(waitForOutcomes(6, 0));

    const std::vector<json> records = stream.records();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0]["event"], "Experience Started");
    EXPECT_EQ(records[1]["event"], "Hotspot Opened");
    EXPECT_EQ(records[1]["properties"]["sceneName"], Testing::TwoStops::secondTitle);
    EXPECT_EQ(records[1]["properties"]["stopId"], "2");
    EXPECT_EQ(records[4]["properties"]["label"], "abc");
    EXPECT_EQ(records[5]["properties"]["label"], "\uFFFD");
}

TEST_F(StreamJourney, TheRecordsOfAVisitAreReadBackInOrderWithTheirTexts)
{
    // Quotes and a backslash, which JSON has to escape, beside characters of several bytes in
    // UTF-8.
    constexpr const char* title = "The \"Great\" Court \\ 大庭院";
    server.editInstitution([&](json& reply) {
        json& court = reply["data"]["institutions"]["locations"][0]["stops"][0];
        court["title"] = court["descriptions"][0]["title"] = title;
    });
    Kinesalite stream(*this, "tours");
    start({.location = Testing::Tour::oldCampus, .stop = Testing::Tour::greatCourt, .settings = [&](json& settings) {
               settings["deployment"].update({{"kinesisUrl", stream.url}, {"kinesisStream", "tours"}});
           }});
    waitForStop(Testing::Tour::greatCourt);
    goToStop(Testing::Tour::fountain);
    // Both sides are read anew on each try, so records that are added during the wait are waited
    // for too.
    waitFor([&] { return log.count("Kinesis Posted") == int(records.size()); });
    const std::size_t sent = records.size();

    const std::vector<json> read = stream.records();
    // The app runs on while the stream is being read and may send more, hence at least as many.
    ASSERT_GE(read.size(), sent);
    for (std::size_t index = 0; index < sent; ++index)
        EXPECT_EQ(read[index]["event"], toCustomString(records[index].name)) << index;
    const auto shown = std::ranges::find(read, "Hotspot Shown", [](const json& record) { return record["event"]; });
    ASSERT_NE(shown, read.end());
    EXPECT_EQ((*shown)["properties"]["sceneName"], title);
    EXPECT_EQ((*shown)["properties"]["stopId"], std::to_string(Testing::Tour::greatCourt));
}

TEST_F(DataStream, AnIndependentSignerAgreesAndNoCredentialIsLogged)
{
    server.route(Paths::identity, Sample::Reply{.body = R"({"IdentityId": "guest", "Credentials": {"Expiration": 4.1E9,
        "AccessKeyId": "KEY", "SecretKey": "se/cr+et:1", "SessionToken": "to/ke+n=="}})"});
    // The refusal repeats the request's headers in its message, the session token among them. Were
    // the app to log that message, the check of the log below would find the token.
    server.route(Paths::stream, [](const Sample::Request& request) {
        const json error = {{"__type", "InvalidSignatureException"}, {"message", json(request.headers).dump()}};
        return Sample::Reply{.status = 400, .body = error.dump()};
    });
    start();
    ASSERT_TRUE(waitForOutcomes(0, 1));
    EXPECT_TRUE(log.contains("Kinesis Exception : HTTP status 400, InvalidSignatureException"));
    EXPECT_FALSE(log.contains("to/ke+n") || log.contains("se/cr+et"));

    const Sample::Request put = server.requests(Paths::stream).at(0);
    EXPECT_EQ(put.header("x-amz-security-token"), "to/ke+n==");
    // Hands the received request to a separate script that checks its signature and answers by its
    // exit status, 0 for agreement.
    const auto verifies = [&](const std::string& body) {
        const json input = {{"credentials", {{"accessKeyId", "KEY"}, {"secretAccessKey", "se/cr+et:1"}}},
            {"request",
                {{"service", "kinesis"}, {"region", "us-east-1"}, {"method", put.method}, {"path", put.target},
                    {"headers", put.headers}, {"body", body}}}};
        Process signer = startPeer("verify-signature.js");
        std::fputs(input.dump().c_str(), signer.get());
        // Closing the pipe tells the script that its input is complete, and returns its status.
        // The pointer is released first, or its deleter would close the pipe a second time.
        return pclose(signer.release()) == 0;
    };
    EXPECT_TRUE(verifies(put.body));
    // One added space must break the signature, which shows that the script does not simply agree
    // to everything.
    EXPECT_FALSE(verifies(put.body + " "));
}

TEST_F(DataStream, SharesItsCredentialsAndRenewsThemBeforeTheyExpire)
{
    start();
    track(EventName::mapShown, {{PName::sceneId, 5}});
    ASSERT_TRUE(waitForOutcomes(2, 0));
    EXPECT_EQ(server.requests(Paths::identity).size(), 2u);
    const std::string record = server.streamRecords().at(1);
    // Compares the raw text, so spacing and the order of the members count. It stops after the
    // first digit of the time, as the rest depends on the clock. The number 5 is expected as a
    // string.
    EXPECT_TRUE(record.starts_with(R"({"event" : "Map Shown","properties" : {"concern" : "User","startTime" : "2)"));
    EXPECT_TRUE(record.ends_with(R"("languageName" : "Unknown","sceneId" : "5"}})"));
    EXPECT_EQ(record.find("the-device"), record.npos);

    clock.advance(3500);
    track(EventName::mapClosed);
    ASSERT_TRUE(waitForOutcomes(3, 0));
    // A total as well: the first two records shared two requests, and the renewal after the
    // clock's advance took one more.
    EXPECT_EQ(server.requests(Paths::identity).size(), 3u);
}

TEST_F(DataStream, LosesOnlyTheRecordsThatAFailureHits)
{
    server.fail({.failure = Sample::Failure::captivePortal, .path = Paths::identity});
    start();
    track(EventName::mapRequested);
    // The start's record and the requested map, both lost for want of credentials.
    ASSERT_TRUE(waitForOutcomes(0, 2));

    server.heal();
    server.fail({.failure = Sample::Failure::captivePortal, .path = Paths::stream, .nth = 1});
    server.fail({.failure = Sample::Failure::status, .path = Paths::stream, .nth = 2});
    for (const EventName event : {EventName::mapShown, EventName::mapMarkerSelected, EventName::mapClosed})
        track(event);
    // The first two of these three events meet the failures set up for the first and second put.
    // With the two lost before, that makes four, and the third event gets through.
    ASSERT_TRUE(waitForOutcomes(1, 4));
    ASSERT_EQ(server.streamRecords().size(), 1u);
    EXPECT_EQ(json::parse(server.streamRecords()[0])["event"], "Map Closed");
}

TEST_F(DataStream, StalledServicesHoldOneRequestAndABoundedBacklogAndNotTheExit)
{
    server.fail({.failure = Sample::Failure::stall, .path = Paths::stream});
    server.fail({.failure = Sample::Failure::stall, .path = Paths::session});
    start();
    const Testing::TwoStops stops;
    stops.show(1);
    // With the record of the start this makes three more records than the backlog may hold.
    for (std::size_t count = 0; count < DataStreamClient::longestBacklog + 2; ++count)
        track(EventName::mapShown);
    // The exit is to be tried while both services hold a request, so each must have received one
    // first.
    ASSERT_TRUE(waitUntil([&] { return !server.requests(Paths::stream).empty(); }));
    ASSERT_TRUE(playUntil([&] { return !server.requests(Paths::session).empty(); }));
    // How long the exit takes then is a figure of bench/.
    shutDown();
    EXPECT_EQ(log.count("Kinesis Exception"), 3);
    // Nothing else was sent while the first put had no answer: the records go out one request at a
    // time.
    EXPECT_EQ(server.requests(Paths::stream).size(), 1u);
}
