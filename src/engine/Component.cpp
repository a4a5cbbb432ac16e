/*
 * Keeps a component's live flag in step with its own switch and its node's activity, calling the
 * enable and disable hooks only when that flag changes.
 */
#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace Kesto {

void Component::setEnabled(bool value)
{
    enabled = value;
    refreshLiveness();
}

void Component::remove()
{
    carrier->scene.destroyLater(*this);
}

RoutineHandle Component::startRoutine(Routine routine)
{
    return Kesto::startRoutine(routineOwner, std::move(routine));
}

void Component::refreshLiveness()
{
    if (live == (enabled && carrier->isActiveInHierarchy()))
        return;
    // Flipped before the hook runs, so that `isLive` already gives the new answer inside it.
    live = !live;
    if (live)
        onEnable();
    else
        onDisable();
}

} // namespace Kesto
