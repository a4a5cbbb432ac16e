#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "support/BareSphere.h"
#include "support/Figure.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

#include <numbers>

namespace Kesto::Bench {

namespace {

/// Twelve hotspots of text, all in view ahead and none under the gaze, in place of the first stop's own.
void crowdFirstStop(nlohmann::json& reply)
{
    auto& hotspots = reply["data"]["institutions"]["locations"][0]["panoramas"][0]["hotspots"];
    nlohmann::json hotspot = hotspots[1];
    hotspots.clear();
    for (int i = 0; i < 12; ++i) {
        hotspot["id"] = 9000 + i;
        hotspot["coordinates"][0]["x"] = std::numbers::pi / 2 + 0.2 * (i % 6 - 2.5);
        hotspot["coordinates"][0]["y"] = std::numbers::pi + (i < 6 ? 0.2 : -0.2);
        hotspots.push_back(hotspot);
    }
}

/// The whole app at that stop, over the bare sphere's picture.
void panningAmongHotspots(benchmark::State& state)
{
    Testing::Journey app;
    app.server.editInstitution(crowdFirstStop);
    app.startAt(Testing::Tour::greatCourt);
    app.root().forEachLive<MeshRenderer>([](MeshRenderer& renderer) {
        if (renderer.order.depth == Depth::panorama)
            renderer.material.mainTexture = Texture::make(panoramaPixels());
    });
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
