#include "content/Institution.h"
#include "server/Payloads.h"
#include "support/Figure.h"
#include "support/TemporaryCache.h"
#include "tour/Tour.h"

#include <nlohmann/json.hpp>

namespace Kesto::Bench {
namespace {

using nlohmann::json;

void shiftIds(json& value, int offset)
{
    for (const auto& member : value.items()) {
        if (member.value().is_structured())
            shiftIds(member.value(), offset);
        else if (member.key().ends_with("id") && member.value().is_number())
            member.value() = member.value().get<int>() + offset;
    }
}

/// One location that repeats the sample tour's first stop, with its hotspots, photos and narration.
std::string payloadWith(int stopCount)
{
    json payload = Sample::institutionPayload("https://127.0.0.1", Sample::institutionId, false);
    json& locations = payload["data"]["institutions"]["locations"];
    json location = locations[0];
    const json pattern = {
        {"stops", location["stops"][0]}, {"panoramas", location["panoramas"][0]}, {"photos", location["photos"][0]}};

    json points;
    for (const auto& list : pattern.items())
        location[list.key()].clear();
    for (int index = 0; index < stopCount; ++index) {
        json copy = pattern;
        shiftIds(copy, index * 10'000);
        points.push_back({{"stopid", copy["stops"]["stopid"]}});
        for (const auto& list : copy.items())
            location[list.key()].push_back(list.value());
    }
    location["tours"][0]["trails"][0]["points"] = points;
    locations = json::array({location});
    return payload.dump();
}

Timed parseAndBuild(int stopCount)
{
    return [stopCount](benchmark::State& state) {
        const Testing::TemporaryCache cache;
        const std::string payload = payloadWith(stopCount);
        const auto load = [&payload] {
            return std::make_unique<QKContent::Institution>(
                QKContent::QKDataModel::parse(payload).data.institutions, QKContent::MediaQualities());
        };

        // A turn has time for many small loads but only one large one, so neither may be the first in its folder.
        if (std::ssize(load()->orderedLocations.at(0)->orderedStops) != stopCount)
            state.SkipWithError("stops were left out");
        for (auto _ : state) {
            auto institution = load();
            // A tree lives until the app ends, so freeing it is no part of loading it.
            state.PauseTiming();
            institution.reset();
            state.ResumeTiming();
        }
    };
}

const Figure scaling("Parse and build 2,000 stops", parseAndBuild(2000), {"200 stops", parseAndBuild(200)}, atMost(12));

} // namespace
} // namespace Kesto::Bench
