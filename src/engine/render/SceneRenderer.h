#pragma once

#include "engine/Owner.h"
#include "engine/render/DrawList.h"

namespace Kesto {

class Camera;
class Scene;

/// The frame's drawing step: gathers the scene into a draw list, and hands it to the device unless it equals the last.
class SceneRenderer {
public:
    explicit SceneRenderer(Scene&);

    Handle<Camera> camera;
    /// When off, the frame loop leaves drawing to whoever wants the picture.
    bool drawsEveryFrame = true;

    void drawIfChanged();
    /// The device has lost its picture.
    void invalidate() { isShown = false; }

private:
    Scene& scene;
    DrawList next;
    DrawList last;
    bool isShown = false;
};

} // namespace Kesto
