#pragma once

#include "engine/Math.h"
#include "host/graphics/GlObject.h"

namespace Kesto::Host {

/// A texture that can be drawn into. Unlike other textures it is stored bottom row first.
class RenderTarget {
public:
    /// Loses the picture, unless the size is the same.
    void resize(Vec2 pixels);

    Vec2 size() const { return pixelSize; }
    GLuint framebuffer() const { return buffer; }
    GLuint texture() const { return picture; }

private:
    GlTexture picture;
    GlFramebuffer buffer;
    Vec2 pixelSize;
};

} // namespace Kesto::Host
