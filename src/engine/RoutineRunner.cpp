/*
 * Each routine is resumed once on starting, and after that whenever run() finds its stored wait
 * fulfilled. resume() stamps the frame and pass in which the routine last ran, and isDue()
 * compares them with the current ones so that a wait cannot end in the moment it began. Routines
 * that are over stay listed until the end of a pass.
 */
#include "engine/RoutineRunner.h"

#include "engine/Engine.h"

#include <algorithm>

namespace Kesto {

RoutineHandle RoutineRunner::start(const Owner& owner, Routine routine)
{
    const RoutineHandle handle{++lastId};
    routines.push_back({handle.id, owner.lifetime(), std::move(routine)});
    resume(routines.back());
    return handle;
}

bool RoutineRunner::isRunning(RoutineHandle handle) const
{
    const auto found = std::ranges::find(routines, handle.id, &Running::id);
    return found != routines.end() && !found->isOver();
}

void RoutineRunner::stop(RoutineHandle handle)
{
    // Only disowned here: the routine may be the caller.
    const auto found = std::ranges::find(routines, handle.id, &Running::id);
    if (found != routines.end())
        found->owner = {};
}

void RoutineRunner::run(Phase phase)
{
    ++pass;
    // A resumed routine may start others; they join the end of the list and are visited in this
    // same pass. Removal waits until after the loop, so no routine is destroyed while it runs.
    for (Running& running : routines) {
        if (!running.isOver() && isDue(running, phase))
            resume(running);
    }
    routines.remove_if([](const Running& running) { return running.isOver(); });
}

bool RoutineRunner::isDue(const Running& running, Phase phase) const
{
    const Wait& wait = running.routine.coroutine.promise().wait;
    const Time& time = engine().time;
    // A wait of zero seconds begun in frame 7 ends in frame 8 at the earliest.
    const bool isLaterFrame = phase == Phase::afterUpdates && time.frame > running.suspendedInFrame;
    switch (wait.kind) {
    case Wait::Kind::scaledTime:
        return isLaterFrame && time.now >= wait.until;
    case Wait::Kind::realTime:
        return isLaterFrame && time.realNow >= wait.until;
    case Wait::Kind::endOfFrame:
        // A wait begun during an end-of-frame pass carries that pass's number, so it lasts until a
        // later one.
        return phase == Phase::endOfFrame && pass > running.suspendedInPass;
    case Wait::Kind::routine:
        // Due in either phase, and in the same pass if the awaited routine ended earlier in it.
        return !isRunning(wait.routine);
    }
    return false;
}

void RoutineRunner::resume(Running& running)
{
    running.suspendedInFrame = engine().time.frame;
    running.suspendedInPass = pass;
    running.routine.coroutine.resume();
}

} // namespace Kesto
