/*
 * Pushes made-up SDL events into a display on the offscreen driver and checks what the host makes
 * of them. Events go in through push and its helpers and come out through take. Tests call take
 * before they look at the result, because its nextEvent calls are what read the queue.
 */
#include "host/DesktopDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

namespace Kesto::Host {

namespace {

struct DesktopWindow : testing::Test {
    void SetUp() override
    {
        // Override priority beats a driver named in the environment. The hint must stand before
        // the display is made, as SDL reads it when video starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        display.emplace(Vec2(1280, 720));
        take<QuitEvent>();
    }

    /// Empties the queue, and returns its events of one kind.
    template<typename Event>
    std::vector<Event> take()
    {
        std::vector<Event> found;
        while (const auto event = display->nextEvent()) {
            if (const auto* wanted = std::get_if<Event>(&*event))
                found.push_back(*wanted);
        }
        return found;
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void window(Uint8 kind) { push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }
    static void button(Uint32 type, Uint8 which, int x, int y)
    {
        push({.button = {.type = type, .button = which, .x = x, .y = y}});
    }

    std::optional<DesktopDisplay> display;
};

TEST_F(DesktopWindow, TheLeftButtonAndTouchesAreFingersOnThePortraitScreen)
{
    display->setOrientation(ScreenOrientation::portrait);
    // This press begins left of the portrait screen, so moving onto it at x = 600 must not turn it
    // into a finger.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 600, .y = 100}});
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 100);
    EXPECT_TRUE(take<FingerEvent>().empty()) << "it came down beside the screen";

    // The screen's left edge is at x = 437 and y counts up from the bottom, at pixel centres: 447
    // - 437 + 0.5 = 10.5 and 720 - 19 - 0.5 = 700.5.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 447, 19);
    push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.5f}});
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 19}});
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 19);
    const auto fingers = take<FingerEvent>();
    ASSERT_EQ(fingers.size(), 4u);
    EXPECT_EQ(fingers[0].position, Vec2(10.5f, 700.5f));
    EXPECT_NE(fingers[1].finger, fingers[0].finger);
    EXPECT_EQ(fingers[1].position, Vec2(203.5f, 359.5f));
    EXPECT_EQ(fingers[2].phase, FingerEvent::Phase::moved);
    EXPECT_EQ(fingers[3].phase, FingerEvent::Phase::up);
}

TEST_F(DesktopWindow, ARightDragTurnsTheHead)
{
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 300);
    push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_RMASK, .xrel = 100, .yrel = 50}});
    // No button state, so no turn. At 0.2 degrees a pixel the first motion gives 20 and 10;
    // counting this one would take y to 80.
    push({.motion = {.type = SDL_MOUSEMOTION, .xrel = 300}});
    EXPECT_TRUE(take<FingerEvent>().empty());
    EXPECT_NEAR(toEuler(display->rotation()).y, 20, 0.01);
    EXPECT_NEAR(toEuler(display->rotation()).x, 10, 0.01);
}

TEST_F(DesktopWindow, MinimisingPausesAndLosingFocusDoesNot)
{
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MAXIMIZED);
    EXPECT_TRUE(take<PauseEvent>().empty());
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(take<PauseEvent>().at(0).isPaused);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(take<PauseEvent>().at(0).isPaused);
}

TEST_F(DesktopWindow, ClosingAndSignalsAskToQuit)
{
    push({.type = SDL_QUIT});
    EXPECT_EQ(take<QuitEvent>().size(), 1u);
    for (const int signal : {SIGINT, SIGTERM}) {
        // The handler has run by the time raise returns, so take can see its event at once.
        std::raise(signal);
        EXPECT_EQ(take<QuitEvent>().size(), 1u);
    }
}

} // namespace

} // namespace Kesto::Host
