/*
 * Combines canvas groups from the root down: `of` climbs to the topmost node first, and `within`
 * then applies one node at a time.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Node.h"

#include <algorithm>

namespace Kesto {

GroupState GroupState::of(const Node& node)
{
    return (node.parent() ? of(*node.parent()) : GroupState()).within(node);
}

GroupState GroupState::within(const Node& child) const
{
    const auto* group = child.get<CanvasGroup>();
    if (!group || !group->isEnabled())
        return *this;
    // Alpha 0.5 within 0.5 gives 0.25.
    return {alpha * std::clamp(group->alpha, 0.0f, 1.0f), interactable && group->interactable,
        blocksRaycasts && group->blocksRaycasts};
}

} // namespace Kesto
