/*
 * Runs the app in an SDL window. SDL's events are polled in gatherEvents, translated by handle and
 * put into the queue of the base class, while draw paints a list and presents it. Mouse button and
 * touches meet in handleFinger, which remembers the fingers that are down. A signal only sets a
 * flag, which becomes a quit event when events are next gathered. The pace of waitForNextFrame
 * depends on whether the frame was drawn and whether the window is paused.
 */
#include "host/DesktopDisplay.h"

#include "host/graphics/Painter.h"
#include "host/graphics/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

namespace Kesto::Host {

namespace {

constexpr int mouseFinger = 0;
constexpr float headDegreesPerPixel = 0.2f;
// Short of 90, where looking straight up or down would make yaw and roll turn about the same axis.
constexpr float steepestHeadPitch = 89;
constexpr int idleFrameRate = 60;
constexpr int pausedFrameRate = 10;

constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_ESCAPE, Key::escape},
    {SDLK_AC_BACK, Key::escape},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::forwardDelete},
    {SDLK_TAB, Key::tab},
    {SDLK_SPACE, Key::space},
    {SDLK_LEFT, Key::leftArrow},
    {SDLK_RIGHT, Key::rightArrow},
    {SDLK_UP, Key::upArrow},
    {SDLK_DOWN, Key::downArrow},
    {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_PAGEUP, Key::pageUp},
    {SDLK_PAGEDOWN, Key::pageDown},
    {SDLK_LALT, Key::leftAlt},
    {SDLK_LSHIFT, Key::leftShift},
    {SDLK_LCTRL, Key::leftControl},
    {SDLK_c, Key::c},
    {SDLK_m, Key::m},
};

// Atomic because a signal can interrupt any code, and a handler may do little more than set such a
// flag.
std::atomic<bool> wasSignalled = false;

void handleSignalsWith(void (*handler)(int))
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, handler);
}

FingerEvent::Phase phaseOf(Uint32 eventType)
{
    if (eventType == SDL_FINGERMOTION)
        return FingerEvent::Phase::moved;
    // Whatever isn't a press counts as up, so only finger and mouse button events may be passed
    // in.
    const bool isDown = eventType == SDL_FINGERDOWN || eventType == SDL_MOUSEBUTTONDOWN;
    return isDown ? FingerEvent::Phase::down : FingerEvent::Phase::up;
}

} // namespace

struct DesktopDisplay::Device {
    explicit Device(Vec2 size)
        : window(size)
    {
    }

    // Declared before the painter, so it is built first and destroyed last.
    SdlWindow window;
    Painter painter;
};

DesktopDisplay::DesktopDisplay(Vec2 windowSize)
{
    // Comes before the window opens, because SDL installs its own handlers for these signals only
    // where it finds the default ones.
    handleSignalsWith([](int) { wasSignalled = true; });
    device = std::make_unique<Device>(windowSize);
    // SDL may start with text input on, so it is turned off until setTextInputActive asks for it.
    SDL_StopTextInput();
    followWindowSize();
}

DesktopDisplay::~DesktopDisplay()
{
    handleSignalsWith(SIG_DFL);
}

void DesktopDisplay::setCursorVisible(bool isVisible)
{
    SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopDisplay::setTextInputActive(bool isActive)
{
    (isActive ? SDL_StartTextInput : SDL_StopTextInput)();
}

void DesktopDisplay::copyToClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void DesktopDisplay::draw(const DrawList& list)
{
    device->painter.paint(list, 0, screenArea());
    device->window.present();
    hasDrawnThisFrame = true;
}

void DesktopDisplay::waitForNextFrame()
{
    using namespace std::chrono;
    // The flag is cleared as it is read, so each frame must draw anew to count as active. With no
    // target set, drawing at 144 Hz gives 144, no drawing gives 60, and a paused window gets 10
    // either way.
    const int activeRate =
        std::exchange(hasDrawnThisFrame, false) ? targetFrameRate.value_or(device->window.refreshRate()) : 0;
    const int rate = isPaused ? pausedFrameRate : std::max(activeRate, idleFrameRate);
    // A late frame is not made up for.
    frameEnd = std::max(frameEnd + nanoseconds(1s) / rate, steady_clock::now());
    // Returns at once if the frame ran over, as frameEnd is then the present moment, from which
    // the next frame is measured.
    std::this_thread::sleep_until(frameEnd);
}

void DesktopDisplay::gatherEvents()
{
    if (wasSignalled.exchange(false))
        send(QuitEvent{});
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void DesktopDisplay::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return send(QuitEvent{});
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Keys outside the table are dropped here; typed characters arrive separately as text
        // input.
        for (const auto& [code, key] : keys) {
            if (code == event.key.keysym.sym)
                send(KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
        }
        return;
    case SDL_TEXTINPUT:
        return send(TextEvent{event.text.text});
    case SDL_MOUSEWHEEL:
        return send(WheelEvent{mousePosition, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_MOUSEMOTION:
        // SDL counts y downwards and the app upwards, hence the minus.
        return handleMouseMotion({event.motion.x, event.motion.y}, {event.motion.xrel, -event.motion.yrel},
            (event.motion.state & SDL_BUTTON_RMASK) != 0);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleFinger(phaseOf(event.type), mouseFinger, {event.button.x, event.button.y});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // The added 1 keeps touches clear of the mouse's 0, and the mask keeps the id within an
        // int: touch 5 becomes finger 6. Touch positions run from 0 to 1, so 0.5 in a window 800
        // wide is 400.
        return handleFinger(phaseOf(event.type), mouseFinger + 1 + int(event.tfinger.fingerId & 0xffffff),
            Vec2(event.tfinger.x, event.tfinger.y) * windowSize());
    }
}

void DesktopDisplay::handleWindowEvent(int kind)
{
    switch (kind) {
    // An exposed window takes the same path although its size is unchanged, since resize also
    // queues the event that asks for a redraw.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return followWindowSize();
    case SDL_WINDOWEVENT_MINIMIZED:
        return setPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return setPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return send(FocusEvent{.hasFocus = kind == SDL_WINDOWEVENT_FOCUS_GAINED, .staysInView = true});
    }
}

void DesktopDisplay::handleMouseMotion(Vec2 windowPoint, Vec2 delta, bool turnsHead)
{
    mousePosition = toScreen(windowPoint);
    send(MouseMoveEvent{mousePosition, delta});
    // Passed on for every motion; handleFinger drops it unless the left button went down on the
    // screen.
    handleFinger(FingerEvent::Phase::moved, mouseFinger, windowPoint);
    if (turnsHead) {
        // Dragging up by 100 pixels takes 20 degrees off the pitch, which stops at the limit,
        // whereas yaw wraps round.
        headAngles.x = std::clamp(headAngles.x - delta.y * headDegreesPerPixel, -steepestHeadPitch, steepestHeadPitch);
        headAngles.y = wrapDegrees(headAngles.y + delta.x * headDegreesPerPixel);
        headRotation = fromEuler(headAngles);
    }
}

// A finger counts only if it came down on the screen, and then wherever it goes.
void DesktopDisplay::handleFinger(FingerEvent::Phase phase, int finger, Vec2 windowPoint)
{
    const Vec2 position = toScreen(windowPoint);
    if (phase == FingerEvent::Phase::down && Rect{{0, 0}, screenSize()}.contains(position))
        fingersDown.push_back(finger);
    if (std::ranges::count(fingersDown, finger) > 0)
        send(FingerEvent{phase, finger, position});
    // Removed only after the up event has been sent, or the check above would swallow it.
    if (phase == FingerEvent::Phase::up)
        std::erase(fingersDown, finger);
}

void DesktopDisplay::setPaused(bool paused)
{
    // Restoring and maximizing can both report the same state, so only a change is sent.
    if (std::exchange(isPaused, paused) != paused)
        send(PauseEvent{paused});
}

void DesktopDisplay::followWindowSize()
{
    resize(device->window.size());
}

Vec2 DesktopDisplay::toScreen(Vec2 windowPoint) const
{
    // Flips y and aims at the pixel's centre: in a window 600 high that the screen fills, point
    // (0, 0) becomes (0.5, 599.5). Subtracting the corner makes margins left or below negative.
    return Vec2(windowPoint.x + 0.5f, windowSize().y - windowPoint.y - 0.5f) - screenArea().min;
}

} // namespace Kesto::Host
