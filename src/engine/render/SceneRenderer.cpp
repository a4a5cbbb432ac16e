/*
 * Gathers the scene into `next` and sends it to the graphics port only if it differs from `last`
 * or the picture was invalidated.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ports/Graphics.h"
#include "engine/ports/Window.h"
#include "engine/render/Camera.h"

namespace Kesto {

SceneRenderer::SceneRenderer(Scene& scene)
    : scene(scene)
{
}

void SceneRenderer::drawIfChanged()
{
    const Ports& ports = engine().ports;
    const Camera* mainCamera = Camera::main();
    // Without a main camera, all but the screen size stays at the viewpoint's defaults.
    next.begin(mainCamera ? mainCamera->viewpoint() : Viewpoint{ports.window->screenSize()});
    scene.draw(next);
    next.finish();
    if (isShown && next == last)
        return;
    std::swap(next, last);
    isShown = true;
    ports.graphics->draw(last);
}

} // namespace Kesto
