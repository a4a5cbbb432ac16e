/*
 * Follows session reports from the stops shown in the app to the HTTP requests that arrive at the
 * sample server. A test moves the played clock until a report is sent, then waits for its outcome
 * in the log, because the answer comes from another thread. The first report creates a session;
 * later ones update it with the stops visited since. The session id and cookie are kept in the
 * core's user configuration, where the tests read them and where they outlast a restart.
 */
#include "bus/FlowMessages.h"
#include "core/Analytics.h"
#include "engine/Files.h"
#include "kernel/VLogger.h"
#include "support/SampleHarness.h"
#include "support/TwoStops.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Kesto;
namespace Paths = Sample::Paths;

namespace {

// Each test starts with a booted core at stop 1. One that needs other settings or a restart calls
// shutDown() and then startAtFirstStop() again.
class ThreadedSessionReports : public testing::Test, public Testing::SampleHarness {
protected:
    ThreadedSessionReports() { startAtFirstStop(); }

    /// `version` in place of the sample's own.
    void startAtFirstStop(const std::string& version = {})
    {
        const auto deployment = server.writeDeployment(Sample::Deployment::standalone, [&](nlohmann::json& settings) {
            if (!version.empty())
                settings["deployment"]["kestoVersion"] = version;
        });
        boot({.deployment = Files::read(deployment / "Deployment.json")});
        VLogger::setActiveLevel(LogLevel::trace);
        Analytics::identify("me & you");
        // On a restart emplace() destroys the stops made for the earlier core before it makes new
        // ones.
        stops.emplace().show(1);
    }

    /// Plays to the next report, then holds the clock until `outcome` has been logged once more.
    Sample::Request nextReport(std::string_view outcome = " RESPONSE ")
    {
        // Both counts are taken before the clock moves. Counted after the request, a quick answer
        // would already be included and the wait would be for one that never comes.
        const int outcomes = log.count(outcome);
        const int reports = log.count(" REQUEST ");
        EXPECT_TRUE(playUntil([&] { return log.count(" REQUEST ") > reports; }));
        EXPECT_TRUE(waitUntil([&] { return log.count(outcome) > outcomes; }));
        return server.requests(Paths::session).back();
    }

    // nextReport() returns once the outcome is logged; this waits for the id itself to change.
    // With std::nullopt any id will do. If the wait fails, the test is marked as failed and the
    // result may be empty or the previous id.
    std::string waitForSessionOtherThan(const std::optional<std::string>& previous)
    {
        EXPECT_TRUE(waitUntil([&] { return core().config.user.pellmarkSessionId() != previous; }));
        return core().config.user.pellmarkSessionId().value_or("");
    }

    std::string openSession()
    {
        nextReport();
        return waitForSessionOtherThan(std::nullopt);
    }

    /// Makes the stop the current scene.
    void show(int stopId) const
    {
        stops->show(stopId); // NOLINT(bugprone-unchecked-optional-access): made by every startAtFirstStop
    }

    // The reply stays in place for later requests until the next call, so set it before the report
    // it is meant for.
    void answer(std::string body, int status = 200, std::map<std::string, std::string> headers = {})
    {
        server.route(Paths::session, Sample::Reply{.status = status, .body = body, .headers = headers});
    }

    std::optional<Testing::TwoStops> stops;
};

} // namespace

TEST_F(ThreadedSessionReports, OpensASessionAndReportsTheStopsWithTheirTimes)
{
    const std::string id = openSession();
    // The user key shows the encoding: in "me & you" the spaces become "+" and the ampersand
    // "%26", which keeps it from starting a new parameter.
    EXPECT_EQ(server.requests(Paths::session).at(0).target,
        "/mobile/functions.php?method=createSessionData&userkey=me+%26+you&version=1.0.0&device=Test+Phone&loc_id=7"
        "&os=Test+OS+1&browser=Kesto&browserVersion=1.0.0&ip=0.0.0.0&screenWidth=1280&screenHeight=720&source=android");

    play(5.5);
    show(2);
    const Sample::Request update = nextReport();
    // A stop is written as id, start and length. Decoded, the list is "1:0:6;2:6:15;": stop 1 from
    // second 0 for 6 seconds, stop 2 from second 6 for 15. Together they make the elapsedTime of
    // 21.
    EXPECT_EQ(update.target,
        "/mobile/functions.php?method=updateSessionData&userkey=me+%26+you&sessionId=" + id
            + "&version=1.0.0&modules=walkingtour&elapsedTime=21&stops=1%3a0%3a6%3b2%3a6%3a15%3b&ip=0.0.0.0");
    EXPECT_TRUE(update.header("cookie").starts_with("PHPSESSID="));

    core().globalState.viewMode = ViewMode::vr;
    play(3);
    // Only 3 seconds have passed since the last report, so it is leaving the location that sends
    // this one.
    post<Notify::ExitLocation>();
    ASSERT_TRUE(waitUntil([&] { return log.count(" RESPONSE ") == 3; }));
    // Stop 1 was delivered and is gone. Stop 2 is still current, so it is sent again with its old
    // start and its length grown from 15 to 18.
    EXPECT_EQ(server.requests(Paths::session).back().parameter("stops"), "2:6:18;");
    EXPECT_EQ(server.requests(Paths::session).back().parameter("modules"), "virtualreality");
    play(25);
    EXPECT_EQ(log.count(" REQUEST "), 3);
    // The log is at trace level here, and still neither the id nor the cookie may appear in it.
    EXPECT_FALSE(log.contains(id) || log.contains("PHPSESSID"));
}

TEST_F(ThreadedSessionReports, GathersStopsWhileOfflineAndResumesTheSessionAfterARestart)
{
    const std::string id = openSession();
    setNetwork(Reachability::notReachable);
    play(10.5);
    show(2);
    play(15);
    show(1);
    setNetwork(Reachability::carrierDataNetwork);
    const Sample::Request online = nextReport();
    // Nothing is lost offline, and the second visit to stop 1 gets an entry of its own from second
    // 26. The last digit of stop 2's length is left open.
    EXPECT_TRUE(online.parameter("stops").starts_with("1:0:11;2:11:1")) << online.parameter("stops");
    EXPECT_TRUE(online.parameter("stops").ends_with(";1:26:15;"));

    shutDown();
    startAtFirstStop();
    // The first report after the restart already carries the old id and cookie, so no new session
    // is created. The stops above ran to second 41; an elapsed time of 21 shows that the count
    // began anew.
    const Sample::Request resumed = nextReport();
    EXPECT_EQ(resumed.parameter("sessionId"), id);
    EXPECT_EQ(resumed.header("cookie"), online.header("cookie"));
    EXPECT_EQ(resumed.parameter("elapsedTime"), "21");
}

TEST_F(ThreadedSessionReports, TriesAgainUntilAReplyGivesASessionAndTakesAReplacement)
{
    // The JSON is cut off, so the outcome to wait for is the logged exception. Neither this reply
    // nor the 503 gives a session, which is why the third report is still a createSessionData.
    answer(R"({"sessionId": "half-secret)");
    nextReport("Exception executing work in");
    answer("down", 503);
    nextReport("finished with error");
    answer(R"({"success": true, "sessionId": "first-secret"})");
    EXPECT_EQ(nextReport().parameter("method"), "createSessionData");
    EXPECT_EQ(waitForSessionOtherThan(std::nullopt), "first-secret");

    answer("No first-secret here", 500);
    nextReport("finished with error");
    answer(R"(["first-secret"])");
    nextReport("Session update failed to deserialize");
    // The server's message is logged with the id in it masked as ***.
    answer(R"({"success": false, "message": "Unknown: first-secret"})");
    nextReport("Session update failed: \"Unknown: ***\"");
    // A new id is taken over even though the reply says that the update did not succeed.
    answer(R"({"success": false, "newSessionId" : "second-secret"})");
    nextReport();
    waitForSessionOtherThan("first-secret");
    EXPECT_EQ(nextReport().parameter("sessionId"), "second-secret");
    // Each id used above ends in "-secret", also the one in the broken JSON and those echoed in
    // error replies, so one search covers them all.
    EXPECT_FALSE(log.contains("-secret"));
}

TEST_F(ThreadedSessionReports, KeepsOnlyASessionCookieThatIsSafeInAHeader)
{
    const std::string body = R"({"success": true, "sessionId": "s"})";
    answer(body, 200, {{"Set-Cookie", "QK_DEV_SESSION=good"}});
    openSession();
    // The first cookie has a name that is not kept, the second a kept name but a control character
    // in its value. Neither may replace the good one.
    for (const char* cookie : {"other=1", "PHPSESSID=a\x1B[b"}) {
        answer(body, 200, {{"Set-Cookie", cookie}});
        nextReport();
        EXPECT_EQ(core().config.user.pellmarkCookie(), "QK_DEV_SESSION=good");
    }

    // Written straight into the configuration, this value bypasses the check made on replies. Sent
    // as it is, its line break would begin a second header, so the cookie must be left out
    // altogether; the joined string is empty only if both headers are.
    core().config.user.setPellmarkCookie("PHPSESSID=a\r\nX-Injected: 1");
    const Sample::Request update = nextReport();
    EXPECT_EQ(update.header("cookie") + update.header("x-injected"), "");
}

TEST_F(ThreadedSessionReports, SendsTheVersionBeforeItsSuffixAndTheLongerSideOfTheScreenAsItsWidth)
{
    // The fixture has already booted with the sample's own version. Orientation and version are
    // changed between two runs, and as no report was played yet, the next one still creates the
    // session.
    shutDown();
    display.setOrientation(ScreenOrientation::portrait);
    startAtFirstStop("2.4.1-beta.3");
    const Sample::Request create = nextReport();
    EXPECT_EQ(create.parameter("version") + " " + create.parameter("browserVersion"), "2.4.1 2.4.1");
    const Vec2 screen = display.screenSize();
    // Makes sure the screen really is upright; otherwise the swapped sides below would prove
    // nothing.
    ASSERT_GT(screen.y, screen.x);
    EXPECT_EQ(create.parameter("screenWidth") + "x" + create.parameter("screenHeight"),
        format("{0}x{1}", int(screen.y), int(screen.x)));
    EXPECT_EQ(nextReport().parameter("version"), "2.4.1");
}
