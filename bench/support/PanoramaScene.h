#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace Kesto::Bench {

/// The engine showing what the bare sphere shows, and drawing every frame that changes. A figure adds its own nodes.
class PanoramaScene : public Testing::Harness {
public:
    PanoramaScene();

    /// Times whole frames while the view sways about straight ahead, after a few that fill the caches.
    void timePanning(benchmark::State&);

    Camera& camera;
    MeshRenderer& sphere;
};

} // namespace Kesto::Bench
