/*
 * Makes a texture and attaches it to a framebuffer, and leaves both bound.
 */
#include "host/graphics/RenderTarget.h"

namespace Kesto::Host {

void RenderTarget::resize(Vec2 pixels)
{
    if (std::exchange(pixelSize, pixels) == pixels)
        return;
    // Storage from glTexStorage2D can't change its size, so a new size needs a new texture.
    picture = GlTexture();
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, int(pixels.x), int(pixels.y));
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

} // namespace Kesto::Host
