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
struct CrowdedStop : Testing::Journey {
    CrowdedStop()
    {
        server.editInstitution(crowdFirstStop);
        startAt(Testing::Tour::greatCourt);
        play(1);
        root().forEachLive<MeshRenderer>([](MeshRenderer& renderer) {
            if (renderer.order.depth == Depth::panorama)
                renderer.material.mainTexture = Texture::make(panoramaPixels());
        });
    }

    void timePanning(benchmark::State& state)
    {
        engine.renderer().drawsEveryFrame = true;
        frames(10);
        for (auto _ : state) {
            core().globalState.headOffsetRotation = Vec3(0, 10 * std::sin(engine.time.now * 3), 0);
            frames();
        }
    }
};

void panningAmongHotspots(benchmark::State& state)
{
    CrowdedStop stop;
    // A finger that stays down keeps every ring drawn.
    stop.press({640, 360});
    stop.timePanning(state);
}

void panningUnderTheBlur(benchmark::State& state)
{
    CrowdedStop stop;
    stop.tap("Hotspot 9002/Disc");
    stop.waitFor(MVC::UIType::hotspot);
    stop.play(2);
    stop.timePanning(state);
}

const Figure hotspots("Panning frame with the display and 12 hotspots", panningAmongHotspots, bareSphere(), atMost(2.5));
const Figure blur("Frame under a hotspot's blur", panningUnderTheBlur, bareSphere(), atMost(4));

} // namespace

} // namespace Kesto::Bench
