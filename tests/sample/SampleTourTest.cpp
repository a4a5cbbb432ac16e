/*
 * Checks the sample tour against a running sample server. The fixture parses the server's reply
 * into a content tree for each test, and fetch turns the asynchronous HTTP port into a blocking
 * call. The tests then compare the tree with the sample's own description, or follow the addresses
 * in it back to the server.
 */
#include "cache/AssetIdentifier.h"
#include "content/ContentFixture.h"
#include "engine/ports/HttpClient.h"
#include "host/net/NetworkPolicy.h"
#include "kernel/MathHelper.h"
#include "server/SampleServer.h"
#include "support/Harness.h"
#include "tour/Tour.h"

#include <nlohmann/json.hpp>
#include <set>

namespace Kesto::Testing {
namespace {

struct SampleTour : ContentFixture {
    HttpClient::Response fetch(HttpClient::Request request)
    {
        harness.host.networkPolicy().trustedCertificate = server.certificateFile();
        std::optional<HttpClient::Response> response;
        // The callback writes to response by reference, so the owner it is registered with is
        // declared later and therefore dies first.
        const Owner owner;
        harness.engine.ports.http->send(
            std::move(request), {owner, [&](HttpClient::Response reply) { response = reply; }});
        EXPECT_TRUE(harness.waitUntil([&] { return response.has_value(); }));
        // After a timeout the caller gets a default response instead of a read from an empty
        // optional.
        return response.value_or(HttpClient::Response());
    }

    Sample::Server server;
    Harness harness;
    const std::shared_ptr<QKContent::Institution> tour = build(server.institutionReply(Sample::institutionId).dump());
};

TEST_F(SampleTour, BuildsWithoutComplaintAndHasEveryFileThatAnyDeviceAsksFor)
{
    // Built before the log is searched, so that complaints about the medium and low qualities
    // count as well.
    const QKContent::Institution onSmallDevice(tour->dataModel, {AssetQuality::medium, AssetQuality::low});
    for (const char* complaint : {"Invalid content", "Duplicate media item", "Couldn't create asset", "Can't map"})
        EXPECT_FALSE(log.contains(complaint)) << complaint;

    for (const QKContent::Institution* institution : {&std::as_const(*tour), &onSmallDevice}) {
        ASSERT_EQ(ids(institution->orderedLocations), (std::vector{101, 102}));
        // Fresh for each institution: both may use the same address, but neither may use it twice.
        std::set<std::string> addresses;
        for (const QKContent::Location* location : institution->orderedLocations) {
            for (const auto& asset : location->assetIdentifiers) {
                EXPECT_EQ(fetch({HttpClient::Method::head, asset->url()}).status, 200) << asset->url();
                EXPECT_TRUE(addresses.insert(asset->url()).second) << "Used twice: " << asset->url();
            }
        }
    }
}

TEST_F(SampleTour, HotspotsLieWhereTheirThingsStand)
{
    const auto& hotspots = tour->location(101)->stop(1001)->hotspotParent.hotspots;
    const auto& described = Sample::locations().front().stops.front().hotspots;
    ASSERT_EQ(hotspots.size(), 5u);
    for (const QKContent::Hotspot* hotspot : hotspots) {
        // This panorama faces north, so the scene's frame is the campus's.
        const Vec3 place = std::ranges::find(described, hotspot->id, &Sample::Hotspot::id)->place;
        // The direction from the viewer's eye, stretched to length 4. At that radius a deviation
        // of 0.01 is about 0.14 degrees.
        const Vec3 expected = normalized(place - Sample::Shots::court.eye) * 4.0f;
        EXPECT_LT(glm::length(MathHelper::averageSphericalToCartesian(hotspot->coordinates) - expected), 0.01f)
            << hotspot->id;
    }
}

TEST_F(SampleTour, ServesRangesAndPagesButNothingOutsideItsMedia)
{
    const std::string film = server.url(Sample::Paths::media + Sample::Shots::balloons.film());
    const std::string whole = fetch({.url = film}).body;
    const auto part = [&](const std::string& range) {
        return fetch({.url = film, .headers = {{"Range", "bytes=" + range}}});
    };
    // The ranges below start as far in as byte 50, and substr throws when it starts past the end.
    ASSERT_GT(whole.size(), 100u);
    // Both ends of a range count, so 10-19 is ten bytes. A range without a start counts from the
    // end, and an end past the last byte is cut back to it.
    EXPECT_EQ(part("10-19").body, whole.substr(10, 10));
    EXPECT_EQ(part("-10").body, whole.substr(whole.size() - 10));
    EXPECT_EQ(part("50-99999999").body, whole.substr(50));
    EXPECT_EQ(part("99999999-").status, 416);

    // Pages are judged by their text, not by their status. Location 7 is not one of the tour's
    // two, and %2F is an encoded slash that would lead out of the media.
    for (const auto& [path, text] :
        {std::pair{"/registration/42/101?skipPrompt=1", "isComplete=0"},
            {"/tour/map/43/102?stopid=1007", "stopid=1007' aria-current"}, {"/tour/ada/42/101", "The College Clock"},
            {"/privacy-policy/", "Privacy"}, {"/tour/map/42/7", "Not found"}, {"/media/..%2Fbuild.ninja", "Not found"}})
        EXPECT_NE(fetch({.url = server.url(path)}).body.find(text), std::string::npos) << path;
    for (const QKContent::ActionItem& action : tour->location(101)->actionItems)
        EXPECT_EQ(fetch({.url = action.url}).status, 200) << action.url;
}

} // namespace
} // namespace Kesto::Testing
