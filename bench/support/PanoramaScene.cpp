/*
 * Sets up an engine scene of one camera and one panorama with the bare sphere's picture, and times
 * its frames while the camera sways.
 */
#include "support/PanoramaScene.h"

#include "engine/render/SceneRenderer.h"
#include "support/BareSphere.h"

#include <cmath>

namespace Kesto::Bench {

PanoramaScene::PanoramaScene()
    : camera(root().addChild("Camera").add<Camera>())
    , sphere(MeshRenderer::addPanorama(root().addChild("Panorama")))
{
    engine.renderer().drawsEveryFrame = true;
    sphere.material.mainTexture = Texture::make(panoramaPixels());
}

void PanoramaScene::timePanning(benchmark::State& state)
{
    frames(10);
    for (auto _ : state) {
        // Set before each frame from the engine's time, up to 10 degrees to either side, so the
        // view keeps changing.
        camera.node().localRotation = fromEuler({0, 10 * std::sin(engine.time.now * 3), 0});
        frames();
    }
}

} // namespace Kesto::Bench
