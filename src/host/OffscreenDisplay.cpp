/*
 * Draws into an OpenGL render target that belongs to no window, and lets a caller read the pixels
 * back. Drawing and reading both go through currentDevice(), which makes the context on first use,
 * makes it current and fits the target to the window's size.
 */
#include "host/OffscreenDisplay.h"

#include "host/graphics/OffscreenContext.h"
#include "host/graphics/Painter.h"

namespace Kesto::Host {

struct OffscreenDisplay::Device {
    /// The painter and the target free their objects in their own context.
    ~Device() { context.makeCurrent(); }

    // Declared first so that it is made before the target and the painter and destroyed after
    // them.
    OffscreenContext context;
    RenderTarget target;
    Painter painter;
};

OffscreenDisplay::OffscreenDisplay(Vec2 windowSize)
{
    resize(windowSize);
}

OffscreenDisplay::~OffscreenDisplay() = default;

OffscreenDisplay::Device& OffscreenDisplay::currentDevice()
{
    if (!device)
        device = std::make_unique<Device>();
    device->context.makeCurrent();
    device->target.resize(windowSize());
    return *device;
}

void OffscreenDisplay::draw(const DrawList& list)
{
    Device& current = currentDevice();
    current.painter.paint(list, current.target.framebuffer(), screenArea());
    glFinish();
    ++framesDrawn;
}

std::vector<std::uint8_t> OffscreenDisplay::readPixels(Rect area)
{
    const GLuint framebuffer = currentDevice().target.framebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Four bytes a pixel, so an area of 64 by 32 takes 8192. Rows of whole RGBA pixels need no
    // padding under OpenGL's default alignment of four.
    std::vector<std::uint8_t> bytes(std::size_t(area.width()) * std::size_t(area.height()) * 4);
    glReadPixels(int(area.min.x), int(area.min.y), int(area.width()), int(area.height()), GL_RGBA, GL_UNSIGNED_BYTE,
        bytes.data());
    return bytes;
}

} // namespace Kesto::Host
