/*
 * Runs the program frame by frame: it reads the clock, takes the window's events, then steps
 * messages, scene, routines, tweens, layout and drawing in a fixed order. One engine can exist at
 * a time, and `engine()` reaches it from anywhere. Quitting and failing only record an exit
 * status; they do not end the frame under way.
 */
#include "engine/Engine.h"

#include "engine/Log.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/events/Input.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Inbox.h"
#include "engine/ports/Media.h"
#include "engine/ports/Window.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tween/Animation.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Kesto {

namespace {

/// After a stall, animations carry on from where they were instead of jumping to their end.
constexpr double longestFrameSeconds = 1.0 / 3;

Engine* currentEngine = nullptr;

} // namespace

Engine::Engine(const Ports& ports)
    : ports(ports)
    , userInput(std::make_unique<Input>())
    , routineRunner(std::make_unique<RoutineRunner>())
    , tweenAnimator(std::make_unique<Animator>())
    , scene(std::make_unique<Scene>())
    , sceneRenderer(std::make_unique<SceneRenderer>(*scene))
    , lastClockReading(ports.clock->seconds())
{
    if (currentEngine)
        throw std::logic_error("An engine is running already");
    currentEngine = this;
}

Engine::~Engine()
{
    // The scene goes while the routine runner and the animator still exist. `currentEngine` is
    // cleared last, so `engine()` keeps working throughout.
    scene->clear();
    // What an unfinished routine or tween holds may reach for the engine as it goes.
    routineRunner->clear();
    tweenAnimator->clear();
    currentEngine = nullptr;
}

Node& Engine::root()
{
    return scene->root();
}

void Engine::runFrame()
{
    advanceTime();
    takeEvents();
    // Events are taken even while paused, since the one that ends the pause arrives among them.
    if (paused)
        return;
    guarded([this] { ports.inbox->deliver(); });
    userInput->finishFrame();
    scene->update();
    routineRunner->run(RoutineRunner::Phase::afterUpdates);
    tweenAnimator->advance(time.delta);
    // Layout follows the updates and the tweens, so that drawing sees where they have left things
    // in this frame.
    layOutTree(root());
    if (sceneRenderer->drawsEveryFrame)
        guarded([this] { sceneRenderer->drawIfChanged(); });
    routineRunner->run(RoutineRunner::Phase::endOfFrame);
    // Last, so that what was marked for destruction during the frame stays valid for all the steps
    // above.
    scene->destroyPending();
}

void Engine::advanceTime()
{
    const double reading = ports.clock->seconds();
    const double elapsed = reading - std::exchange(lastClockReading, reading);
    // A stall of 2 seconds at scale 1 moves `now` by only 1/3, but `realNow` by the full 2. The
    // clock reading is renewed during a pause too, so its length is not added when it ends.
    const double scaled = paused ? 0 : std::min(elapsed, longestFrameSeconds) * time.scale;
    time.realNow += elapsed;
    time.realDelta = float(elapsed);
    time.now += scaled;
    time.delta = float(scaled);
    ++time.frame;
}

void Engine::takeEvents()
{
    userInput->beginFrame();
    while (const auto event = ports.window->nextEvent())
        guarded([&] { handle(*event); });
}

void Engine::handle(const InputEvent& event)
{
    if (std::holds_alternative<QuitEvent>(event))
        quit();
    if (std::holds_alternative<ExposeEvent>(event))
        sceneRenderer->invalidate();
    if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->staysInView)
        focusChanged.emit(focus->hasFocus);
    if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        paused = pause->isPaused;
        ports.media->setSuspended(paused);
        pauseChanged.emit(paused);
    }
    // Input gets each event, including those already acted on above.
    userInput->handle(event);
}

void Engine::quit(int status)
{
    // The first status wins: a plain `quit` after `fail` does not turn the failure into a success.
    if (!requestedExit)
        requestedExit = status;
}

void Engine::fail(const std::string& message)
{
    writeLog(message);
    quit(EXIT_FAILURE);
}

void Engine::reportCurrentException()
{
    std::string text = "unknown exception";
    try {
        // Throws the exception in hand once more to learn its type, so this may only be called
        // while one is being handled; otherwise a bare `throw` ends the program.
        throw;
    } catch (const std::exception& exception) {
        text = exception.what();
    } catch (...) {
    }
    writeLog("Unhandled exception: " + text);
    exceptionEscaped.emit(text);
}

Engine& engine()
{
    if (!currentEngine)
        throw std::logic_error("No engine is running");
    return *currentEngine;
}

} // namespace Kesto
