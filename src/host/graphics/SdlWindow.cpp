#include "host/graphics/SdlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kesto::Host {

namespace {

void require(bool hasWorked)
{
    if (!hasWorked)
        throw std::runtime_error(std::string("No usable display: ") + SDL_GetError());
}

/// Closing the window would unload the graphics driver, and all that its globals hold would look like a leak.
void keepLibrariesLoaded()
{
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    for (const auto& path : paths)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_Window* openWindow(Vec2 size)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Kesto", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
        int(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    require(window);
    return window;
}

} // namespace

SdlWindow::Video::Video()
{
    // Left to itself, SDL falls back on a window that nobody can see. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __SANITIZE_ADDRESS__
    // libdbus loses a buffer when SDL looks for a session bus and there is none.
    const __lsan::ScopedDisabler notOurLeak;
#endif
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
}

SdlWindow::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(Vec2 size)
    : window(openWindow(size), SDL_DestroyWindow)
    , context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext)
{
    require(context != nullptr);
    SDL_GL_SetSwapInterval(1);
    keepLibrariesLoaded();
}

Vec2 SdlWindow::size() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {width, height};
}

int SdlWindow::refreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate;
}

void SdlWindow::present()
{
    SDL_GL_SwapWindow(window.get());
}

} // namespace Kesto::Host
