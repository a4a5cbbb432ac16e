#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "stage/PanoramaView.h"
#include "support/BareSphere.h"
#include "support/Figure.h"
#include "support/Journey.h"

namespace Kesto::Bench {

namespace {

/// The whole app with a text hotspot open. The scene behind keeps turning, so that it is blurred anew in every frame.
void frameUnderTheBlur(benchmark::State& state)
{
    Testing::Journey app;
    app.startAt(Testing::Tour::greatCourt);
    Node& hotspot = app.widget("Hotspot 2002");
    app.lookAt(hotspot);
    app.play(2);
    app.tap(hotspot);
    app.waitFor(MVC::UIType::hotspot);

    // The sample's test media are tiny.
    const auto panorama = Texture::make(panoramaPixels());
    app.root().forEachLive<MVC::PanoramaView>(
        [&](MVC::PanoramaView& view) { view.backgroundRenderer->material.mainTexture = panorama; });
    app.engine.renderer().drawsEveryFrame = true;
    app.play(2);
    for (auto _ : state) {
        core().globalState.headOffsetRotation = Vec3(0, 10 * std::sin(app.engine.time.now * 3), 0);
        app.frames();
    }
}

const Figure blur("Frame under a hotspot's blur", frameUnderTheBlur, bareSphere(), atMost(4));

} // namespace

} // namespace Kesto::Bench
