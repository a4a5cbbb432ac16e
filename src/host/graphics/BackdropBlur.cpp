/*
 * Shrinks and blurs a small picture of the scene in three passes. The caller gets a target from
 * `sceneTarget`, draws the scene into it and then calls `blur`, which reads it. The two smaller
 * targets take turns, so that no pass reads the texture it writes.
 */
#include "host/graphics/BackdropBlur.h"

#include "host/graphics/TextureStore.h"

#include <algorithm>

namespace Kesto::Host {

namespace {

constexpr float longerSideTexels = 160;

} // namespace

BackdropBlur::BackdropBlur()
    : program("Blur", Program::source("Stages/Blur.vert"), Program::source("Stages/Blur.frag"))
{
}

const RenderTarget& BackdropBlur::sceneTarget(Vec2 screenSize)
{
    // A screen of 1920 by 1080 gives 160 by 90, and a scene target of 320 by 180. Rounding up
    // keeps a very narrow side from becoming 0.
    const Vec2 size = glm::ceil(screenSize * longerSideTexels / std::max(screenSize.x, screenSize.y));
    scene.resize(size * 2.0f);
    blurredAcross.resize(size);
    blurred.resize(size);
    return scene;
}

GLuint BackdropBlur::blur(const TextureStore& textures)
{
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    program.use();
    // Halved first: taps meant for the smaller picture would skip columns of the larger one, and leave streaks.
    pass(textures, scene, blurred, {0, 0});
    pass(textures, blurred, blurredAcross, {1, 0});
    pass(textures, blurredAcross, blurred, {0, 1});
    return blurred.texture();
}

void BackdropBlur::pass(
    const TextureStore& textures, const RenderTarget& from, const RenderTarget& to, Vec2 direction) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer());
    glViewport(0, 0, int(to.size().x), int(to.size().y));
    textures.bind(from.texture(), {}, 0);
    program.set("texelStep", direction / to.size());
    // One triangle, drawn without any vertex data.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Kesto::Host
