#pragma once

#include "host/graphics/Program.h"
#include "host/graphics/RenderTarget.h"

namespace Kesto::Host {

class TextureStore;

/// The blurred scene. The scene is drawn for it a second time, tiny, so that the cost and the look are the same at
/// every window size.
class BackdropBlur {
public:
    BackdropBlur();

    /// Where to draw the scene before calling `blur`.
    const RenderTarget& sceneTarget(Vec2 screenSize);
    /// Returns the texture that holds the result.
    GLuint blur(const TextureStore&);

private:
    void pass(const TextureStore&, const RenderTarget& from, const RenderTarget& to, Vec2 direction) const;

    Program program;
    GlVertexArray noVertices;
    RenderTarget scene;
    RenderTarget blurredAcross;
    RenderTarget blurred;
};

} // namespace Kesto::Host
