#pragma once

#include "engine/Resources.h"
#include "engine/Signal.h"
#include "engine/ports/InputEvent.h"
#include "engine/ports/Ports.h"

namespace Kesto {

class Animator;
class Input;
class Node;
class RoutineRunner;
class Scene;
class SceneRenderer;

/// The frame's time in seconds: the same from the start of a frame to its end.
struct Time {
    /// Since the engine started, slowed or stopped by `scale`; a stall counts as a third of a second at most.
    double now = 0;
    float delta = 0;
    /// The same without the scale.
    double realNow = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

/// The frame loop and all that it drives. There is one at a time, reached as `engine()`. Main thread.
class Engine {
public:
    explicit Engine(const Ports&);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const Ports ports;
    Time time;
    Resources resources;

    Node& root();
    Input& input() { return *userInput; }
    RoutineRunner& routines() { return *routineRunner; }
    Animator& animator() { return *tweenAnimator; }
    SceneRenderer& renderer() { return *sceneRenderer; }

    /// The window's events, the host's completions, the fingers' moves, updates, routines, tweens, layout, drawing,
    /// end-of-frame routines, destruction. While the app is paused, a frame only takes the window's events.
    void runFrame();

    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
    bool isPaused() const { return paused; }

    /// Ends the program after this frame; the first request decides the status.
    void quit(int status = 0);
    /// Logs `message` and quits with a failure.
    void fail(const std::string& message);
    std::optional<int> exitStatus() const { return requestedExit; }

    /// Runs one of the app's callbacks. An exception ends that callback only: it is reported and the frame goes on.
    template<typename Function>
    void guarded(Function&& function)
    {
        try {
            function();
        } catch (...) {
            reportCurrentException();
        }
    }

    /// From a catch block: logs the exception and emits `exceptionEscaped` with its text.
    void reportCurrentException();
    Signal<const std::string&> exceptionEscaped;

private:
    void advanceTime();
    void takeEvents();
    void handle(const InputEvent&);

    std::unique_ptr<Input> userInput;
    std::unique_ptr<RoutineRunner> routineRunner;
    std::unique_ptr<Animator> tweenAnimator;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneRenderer> sceneRenderer;
    double lastClockReading;
    std::optional<int> requestedExit;
    bool paused = false;
};

Engine& engine();

} // namespace Kesto
