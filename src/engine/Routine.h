#pragma once

#include "engine/Owner.h"

#include <coroutine>

namespace Kesto {

/// Names a started routine. The default names none, and a handle to a routine that has ended is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool isRunning() const;
    void stop() const;
};

/// What a routine waits for; made by the functions below. It must stay trivially destructible, as must every
/// temporary inside a `co_await` expression: g++ 12 destroys such temporaries twice.
struct Wait {
    enum class Kind { scaledTime, realTime, endOfFrame, routine };

    Kind kind = Kind::scaledTime;
    /// The time, of the clock that `kind` names, before which the routine stays asleep.
    double until = 0;
    RoutineHandle routine;
};

Wait nextFrame();
/// Until this frame has been drawn; from the end of a frame, until the next one has.
Wait endOfFrame();
/// Scaled time, and at least until the next frame.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// Until another routine has ended or was stopped; no wait at all when it has already.
Wait endOf(RoutineHandle);

/// A function spread over frames: return this and `co_await` the waits above. It does nothing until it is started.
/// Take parameters by value, and use a member function rather than a lambda, whose captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Suspension : std::suspend_always {
            bool isOver = false;
            bool await_ready() const { return isOver; }
        };

        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Suspension await_transform(Wait);
    };

    Routine(Routine&& other) noexcept
        : coroutine(std::exchange(other.coroutine, nullptr))
    {
    }
    ~Routine();

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> coroutine)
        : coroutine(coroutine)
    {
    }

    std::coroutine_handle<promise_type> coroutine;
};

/// Runs `routine` up to its first wait, then from frame to frame for as long as `owner` is there.
RoutineHandle startRoutine(const Owner& owner, Routine routine);

} // namespace Kesto
