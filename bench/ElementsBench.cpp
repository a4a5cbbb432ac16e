#include "engine/render/SceneRenderer.h"
#include "support/CrowdedStop.h"
#include "support/Figure.h"

namespace Kesto::Bench {

namespace {

/// The whole app at that stop, over the bare sphere's picture.
void panningAmongHotspots(benchmark::State& state)
{
    Testing::Journey app;
    app.server.editInstitution(crowdFirstStop);
    app.startAt(Testing::Tour::greatCourt);
    showBareSpherePicture(app);
    app.play(1);
    app.engine.renderer().drawsEveryFrame = true;
    app.frames(10);
    for (auto _ : state) {
        // Too slowly for the display to make way.
        core().globalState.headOffsetRotation = Vec3(0, 6 + 5 * std::sin(app.engine.time.now * 3), 0);
        app.frames();
    }
    if (!app.canTap("Next") || !app.canTap("Hotspot 9011/Disc"))
        state.SkipWithError("The display or the hotspots had gone");
}

const Figure hotspots(
    "Panning frame with the display and 12 hotspots", panningAmongHotspots, bareSphere(), atMost(2.5));

} // namespace

} // namespace Kesto::Bench
