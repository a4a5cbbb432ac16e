#pragma once

#include "engine/render/Texture.h"
#include "host/graphics/OffscreenContext.h"
#include "host/graphics/Program.h"
#include "host/graphics/RenderTarget.h"

namespace Kesto::Bench {

/// A 4096x2048 RGBA picture with about as much detail as a photo.
Pixels panoramaPixels();

/// The least that shows a panorama: one 64x32 sphere at 1280x720, with no engine. Its OpenGL context is current from
/// its construction on; the caller binds the textures.
class BareSphere {
public:
    static constexpr auto showPicture = "uniform sampler2D picture; in vec2 uv; out vec4 color;"
                                        "void main() { color = texture(picture, uv); }";

    explicit BareSphere(const std::string& fragmentSource = showPicture);

    /// Makes a texture for the next free unit, with no mipmaps, and leaves it bound there.
    void addTexture(GLenum sizedFormat, int width, int height);

    /// Turns a little, draws, and waits for the picture.
    void drawFrame();

    const Host::Program& program() const { return shaders; }

private:
    Host::OffscreenContext context;
    Host::RenderTarget target;
    Host::Program shaders;
    Host::GlBuffer vertices;
    Host::GlBuffer indices;
    std::vector<Host::GlTexture> textures;
    GLsizei indexCount = 0;
    float yaw = 0;
};

} // namespace Kesto::Bench
