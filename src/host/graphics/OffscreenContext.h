#pragma once

namespace Kesto::Host {

/// An OpenGL ES 3 context with no surface, current on the thread that makes it. Throws when there is none to be had.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void makeCurrent() const;

private:
    void* display;
    void* context = nullptr;
};

} // namespace Kesto::Host
