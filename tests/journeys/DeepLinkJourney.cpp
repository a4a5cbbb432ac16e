/*
 * Sends links into the app by several routes and checks which stop opens or what is logged:
 * straight to the parser, through the socket in the data folder, as a session event, and on the
 * command line of a second program. A link may be waiting before the app starts or arrive while it
 * runs.
 */
#include "flow/DeepLinkManager.h"
#include "host/LinkSocket.h"
#include "kernel/Format.h"
#include "support/Journey.h"
#include "support/Program.h"
#include "tour/Shots.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using Values = DeepLinkManager::Values;

struct DeepLinkJourney : testing::Test, Journey {
    void follow(int location, int stop)
    {
        const auto link = format("kesto://open?inst_id=42&loc_id={0}&stop_id={1}", location, stop);
        // A failed assertion leaves this helper but not the test that called it. Sending needs
        // just the data folder, so it also works before start().
        ASSERT_TRUE(Host::LinkSocket::send(device.facts.dataFolder, link));
    }
};

TEST(DeepLink, IdsAreFoundAnywhereInTheQueryAndAreZeroWhenMalformed)
{
    // In the third case "7x" is not a whole number, 99999999999 exceeds a 32-bit int, "my_stop_id"
    // is a different key and the last "stop_id" has no value, so all three ids stay 0.
    const std::pair<const char*, Values> cases[] = {
        {"https://a.example/vr?x=1&inst_id=7&loc_id=8&stop_id=9", {7, 8, 9}},
        {"https://a.example/vr?inst_id=7", {7, 0, 0}},
        {"?inst_id=7x&loc_id=99999999999&my_stop_id=9&stop_id", {}},
        {"", {}},
    };
    for (const auto& [uri, values] : cases)
        EXPECT_EQ(DeepLinkManager::parseURI(uri), values) << uri;
}

TEST_F(DeepLinkJourney, ALinkAtTheLaunchAndOneDuringTheTourEachOpenTheirStop)
{
    follow(Tour::oldCampus, Tour::cherryWalk);
    start();
    waitForStop(Tour::cherryWalk);
    EXPECT_EQ(log.count("Closed App Deeplink"), 1);

    // The handle turns false once its Core is gone, which shows that the second link restarted the
    // app rather than moving within the running tour.
    const Handle<Core> firstCore = core();
    follow(Tour::lakeside, Tour::observatory);
    waitForStop(Tour::observatory);
    EXPECT_FALSE(firstCore);
    EXPECT_EQ(log.count("Open App Deeplink"), 1);
    EXPECT_TRUE(showsPanorama(Sample::Shots::observatory));
}

TEST_F(DeepLinkJourney, OnlyMarkedSessionsCountAndALinkMayComeAtAnyMoment)
{
    const auto& session = engine.ports.deepLinks->sessionOpened;
    start({Tour::oldCampus});
    // The first session lacks the clicked-link mark and the second comes with an error, so neither
    // may be logged as a deep link.
    session.emit({{"inst_id", "42"}}, std::nullopt);
    session.emit({{"+referrer", "x"}}, "no session");
    EXPECT_FALSE(log.contains("App Deeplink"));

    // The pauses add up, so the links arrive at about 0, 0.02, 1, 5.5, 11.5 and 19 seconds,
    // whatever the app is doing then.
    for (const double seconds : {0.0, 0.02, 1.0, 4.5, 6.0, 7.5}) {
        play(seconds);
        follow(Tour::oldCampus, Tour::greatCourt);
        frames();
    }
    // This session names another stop than the links before it, so arriving there proves that the
    // latest one won.
    session.emit({{"$canonical_url", ""}, {"+clicked_branch_link", "True"}, {"inst_id", "42"}, {"loc_id", "101"},
                     {"stop_id", "1003"}},
        std::nullopt);
    waitForStop(Tour::readingRoom);
}

TEST(DeepLink, ASecondProgramHandsItsLinkToTheFirstAndEnds)
{
    // Server and folder are declared before the programs and so outlive them. All launches share
    // the folder, which is how they find each other's socket.
    const Sample::Server server;
    const TemporaryFolder data;
    const auto launch = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(),
            {"--data", data.path, "--assets", server.writeDeployment(), "--trust", server.certificateFile(), "--size",
                "320x180"});
        return Program(arguments);
    };
    Program first = launch({});
    // The first program has to be up before the second starts, or there would be nobody to take
    // the link.
    ASSERT_TRUE(first.waitFor("Starting MasterController"));
    using std::filesystem::perms;
    EXPECT_EQ(
        std::filesystem::status(data.path / "links.socket").permissions(), perms::owner_read | perms::owner_write);

    Program second = launch({"--link", "kesto://open?inst_id=42&loc_id=102"});
    EXPECT_FALSE(second.waitFor("Loading config"));
    EXPECT_EQ(second.terminate(), 0);
    EXPECT_TRUE(first.waitFor("[inst: 42, loc: 102, stop: 0]"));

    // Without a link there is nothing to hand over, and the third program ends with 1 instead of
    // 0.
    Program third = launch({});
    EXPECT_FALSE(third.waitFor("Loading config"));
    EXPECT_EQ(third.terminate(), 1);
    EXPECT_EQ(first.terminate(), 0);
}

} // namespace
} // namespace Kesto::Testing
