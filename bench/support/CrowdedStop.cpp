/*
 * Prepares a tour for comparison with the bare sphere: one function rewrites the server's reply to
 * hold a crowd of hotspots, the other swaps the pictures on show.
 */
#include "support/CrowdedStop.h"

#include "engine/render/MeshRenderer.h"
#include "support/BareSphere.h"

#include <nlohmann/json.hpp>

#include <numbers>

namespace Kesto::Bench {

void crowdFirstStop(nlohmann::json& reply)
{
    auto& hotspots = reply["data"]["institutions"]["locations"][0]["panoramas"][0]["hotspots"];
    // Copied before the list is cleared, as the pattern for all twelve.
    nlohmann::json hotspot = hotspots[1];
    hotspots.clear();
    for (int i = 0; i < 12; ++i) {
        hotspot["id"] = 9000 + i;
        // Two rows of six: x runs from -0.5 to +0.5 around pi / 2 in steps of 0.2, and y lies 0.2
        // to either side of pi.
        hotspot["coordinates"][0]["x"] = std::numbers::pi / 2 + 0.2 * (i % 6 - 2.5);
        hotspot["coordinates"][0]["y"] = std::numbers::pi + (i < 6 ? 0.2 : -0.2);
        hotspots.push_back(hotspot);
    }
}

void showBareSpherePicture(Testing::Journey& app)
{
    app.root().forEachLive<MeshRenderer>([](MeshRenderer& renderer) {
        if (renderer.order.depth == Depth::panorama)
            renderer.material.mainTexture = Texture::make(panoramaPixels());
    });
}

} // namespace Kesto::Bench
