#include "engine/render/SceneRenderer.h"
#include "services/MediaBundle.h"
#include "support/Figure.h"
#include "support/FullSizeJourney.h"

#include <chrono>

namespace Kesto::Bench {

namespace {

using namespace Testing;

/// From the boot of a core to its first stop in view, with the whole tour on disk from an earlier run. The clock is
/// virtual, so the splash's animations, the fades and the timers take no time, and the frames between are not drawn,
/// as a screen would show them while they play: what is left is the app's own work and the waits on its threads.
double launchToFirstPanorama()
{
    FullSizeJourney journey;
    journey.engine.renderer().drawsEveryFrame = false;
    journey.startAt(Tour::greatCourt);
    journey.waitFor([] { return core().mediaBundle && core().mediaBundle->status == MediaBundle::Status::complete; });
    journey.shutDown();

    const auto start = std::chrono::steady_clock::now();
    journey.start({Tour::oldCampus, Tour::greatCourt});
    journey.waitFor([&] { return journey.stopId() == Tour::greatCourt && !journey.isCovered(); });
    journey.engine.renderer().drawIfChanged();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const Figure launch(
    "Launch to the first panorama, warm cache", launchToFirstPanorama, "s beyond its animations", atMost(0.5));

} // namespace
} // namespace Kesto::Bench
