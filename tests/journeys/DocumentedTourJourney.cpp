/*
 * Reads the two JSON blocks of the minimal tour out of the documentation, serves the second as the
 * GraphQL reply and starts the app at the location that the first one names. It then looks at,
 * opens and closes each hotspot of that reply. The documentation is thus the test data, and a
 * change to its blocks can fail this test.
 */
#include "content/Stop.h"
#include "engine/Files.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {
namespace {

using MVC::UIType;
using nlohmann::json;

constexpr std::string_view documentedOrigin = "https://tours.example.org";

/// The JSON blocks of a section of a Markdown file, in order.
std::vector<std::string> jsonBlocksOf(const std::string& markdown, std::string_view heading)
{
    const std::string opening = "```json\n";
    const std::string closing = "\n```";
    std::vector<std::string> blocks;
    const auto section = markdown.find(heading);
    // The last section has no heading after it, and the minimum then turns "not found" into the
    // end of the text. A missing heading is caught in the loop's condition and gives no blocks.
    const auto sectionEnd = std::min(markdown.find("\n## ", section + heading.size()), markdown.size());
    for (auto at = markdown.find(opening, section); section != markdown.npos && at < sectionEnd;
         at = markdown.find(opening, at)) {
        at += opening.size();
        // The search goes on from the closing fence. Without one, the block runs to the end of the
        // text and the loop stops.
        const auto end = markdown.find(closing, at);
        blocks.push_back(markdown.substr(at, end - at));
        at = end;
    }
    return blocks;
}

// The search resumes where the replacement begins, so the new origin must not contain the
// documented one, or the loop would not end.
std::string withOrigin(std::string text, const std::string& origin)
{
    for (auto at = text.find(documentedOrigin); at != text.npos; at = text.find(documentedOrigin, at))
        text.replace(at, documentedOrigin.size(), origin);
    return text;
}

// The tour that docs/content.md offers as a start, exactly as it stands there.
TEST(DocumentedTourJourney, TheMinimalTourOfTheDocsOpensAsWritten)
{
    const auto blocks = jsonBlocksOf(Files::read(KESTO_DOCS_FOLDER "/content.md").value(), "## A minimal tour");
    ASSERT_EQ(blocks.size(), 2u);
    const json deployment = json::parse(blocks[0]);
    const json& settings = deployment["deployment"];
    EXPECT_EQ(deployment["content"]["graphQLUrl"], std::string(documentedOrigin) + Sample::Paths::graphQL);

    Journey journey;
    const json reply = json::parse(withOrigin(blocks[1], journey.server.url()));
    // The route has to be in place before the start, since the app asks for the content while
    // starting.
    journey.server.route(Sample::Paths::graphQL, {.contentType = "application/json", .body = reply.dump()});
    journey.start({.location = settings["locationId"]});

    const json& stop = reply["data"]["institutions"]["locations"][0]["stops"][0];
    journey.waitForStop(stop["stopid"]);
    const auto asked = journey.server.requests(Sample::Paths::graphQL);
    ASSERT_FALSE(asked.empty());
    // The request carries the id as text, while the documented settings hold a number.
    EXPECT_EQ(json::parse(asked.front().body)["variables"]["instID"], std::to_string(int(settings["institutionId"])));
    EXPECT_EQ(journey.stop().textContent.title, stop["title"].get<std::string>());

    // As the text says: 10 degrees above straight ahead, and level at 45 degrees to the right.
    const std::map<int, Vec3> directions{
        {1000, {0, std::sin(glm::radians(10.0f)), std::cos(glm::radians(10.0f))}},
        {1001, normalized(Vec3(1, 0, 1))},
    };
    for (const json& hotspot : reply["data"]["institutions"]["locations"][0]["panoramas"][0]["hotspots"]) {
        Node& shown = journey.widget("Hotspot " + std::to_string(int(hotspot["id"])));
        // Both are unit vectors, so 0.01 allows for an error of roughly half a degree, whatever
        // the hotspot's distance.
        EXPECT_LT(glm::distance(normalized(shown.worldPosition()), directions.at(hotspot["id"])), 0.01f);
        journey.lookAt(shown);
        journey.play(1.5);
        journey.tap(shown);
        journey.waitFor(UIType::hotspot);
        journey.waitFor([&] { return journey.canTap("Modal/Close"); });
        journey.tap("Modal/Close");
        journey.waitForClosed(UIType::hotspot);
    }
    // Ends the app while the journey, which is local to this test, still exists.
    Core::shutDown();
}

} // namespace
} // namespace Kesto::Testing
