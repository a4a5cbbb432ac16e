/*
 * Measures how long the app takes to close while two of its requests stay unanswered. The stalls
 * are set before the start, and the journey waits until the server has received a request on both
 * paths. The clock then covers shutDown alone.
 */
#include "server/SampleServer.h"
#include "support/Figure.h"
#include "support/Journey.h"

#include <chrono>

namespace Kesto::Bench {

namespace {

using namespace Testing;

/// Closing the app while the data stream and the session service hold their replies back.
double exitWithStalledServices()
{
    Journey journey;
    journey.server.fail({.failure = Sample::Failure::stall, .path = Sample::Paths::stream});
    journey.server.fail({.failure = Sample::Failure::stall, .path = Sample::Paths::session});
    journey.startAt(Tour::greatCourt);
    journey.waitFor([&] {
        return !journey.server.requests(Sample::Paths::stream).empty()
            && !journey.server.requests(Sample::Paths::session).empty();
    });
    const auto start = std::chrono::steady_clock::now();
    journey.shutDown();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // The server is released after the time is taken, so no late reply can shorten the exit.
    journey.server.heal();
    return spent.count();
}

const Figure exit("Exit with the analytics services stalled", exitWithStalledServices, "ms", atMost(100));

} // namespace
} // namespace Kesto::Bench
