/*
 * Bookkeeping for started routines: each entry ties a coroutine to its owner's lifetime and to the
 * moment it last ran.
 */
#pragma once

#include "engine/Routine.h"

#include <list>

namespace Kesto {

/// Keeps the started routines and resumes them, in the order they were started.
class RoutineRunner {
public:
    enum class Phase { afterUpdates, endOfFrame };

    RoutineHandle start(const Owner&, Routine);
    bool isRunning(RoutineHandle) const;
    void stop(RoutineHandle);
    void run(Phase);
    // The member is emptied before the coroutines are destroyed, so destructors that call back
    // here find no routines.
    void clear() { std::exchange(routines, {}); }

private:
    struct Running {
        std::uint64_t id;
        Lifetime owner;
        Routine routine;
        std::uint64_t suspendedInFrame = 0;
        std::uint64_t suspendedInPass = 0;

        bool isOver() const { return !owner.isAlive() || routine.coroutine.done(); }
    };

    bool isDue(const Running&, Phase) const;
    void resume(Running&);

    // A list, because start() may add to it while run() or resume() holds a reference to an entry.
    std::list<Running> routines;
    // Raised before use, so the first id is 1 and a default handle's 0 matches nothing.
    std::uint64_t lastId = 0;
    std::uint64_t pass = 0;
};

} // namespace Kesto
