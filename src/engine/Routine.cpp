/*
 * The functions here only describe a wait; await_transform() leaves it in the promise, where
 * RoutineRunner reads it to decide when to resume.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/RoutineRunner.h"

namespace Kesto {

bool RoutineHandle::isRunning() const
{
    return engine().routines().isRunning(*this);
}

void RoutineHandle::stop() const
{
    engine().routines().stop(*this);
}

Wait nextFrame()
{
    // The default deadline of 0 has already passed, so only the runner's demand for a later frame
    // holds the routine.
    return {};
}

Wait endOfFrame()
{
    return {.kind = Wait::Kind::endOfFrame};
}

Wait seconds(float duration)
{
    // The deadline counts from this call, not from the co_await.
    return {.kind = Wait::Kind::scaledTime, .until = engine().time.now + duration};
}

Wait realSeconds(float duration)
{
    return {.kind = Wait::Kind::realTime, .until = engine().time.realNow + duration};
}

Wait endOf(RoutineHandle routine)
{
    return {.kind = Wait::Kind::routine, .routine = routine};
}

void Routine::promise_type::unhandled_exception()
{
    // The coroutine then goes to its final suspension, so the runner sees it as done and removes
    // it.
    engine().reportCurrentException();
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Wait next)
{
    wait = next;
    // When the awaited routine is already over, await_ready() is true and the coroutine runs on
    // without suspending.
    return {{}, next.kind == Wait::Kind::routine && !next.routine.isRunning()};
}

Routine::~Routine()
{
    if (coroutine)
        coroutine.destroy();
}

RoutineHandle startRoutine(const Owner& owner, Routine routine)
{
    return engine().routines().start(owner, std::move(routine));
}

} // namespace Kesto
