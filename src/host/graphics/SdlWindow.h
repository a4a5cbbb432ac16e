#pragma once

#include "engine/Math.h"

#include <memory>

struct SDL_Window;

namespace Kesto::Host {

/// A resizable window with a current OpenGL ES 3 context.
class SdlWindow {
public:
    explicit SdlWindow(Vec2 size);

    Vec2 size() const;
    /// Zero when it is not known.
    int refreshRate() const;
    void present();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Kesto::Host
