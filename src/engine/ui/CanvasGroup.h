#pragma once

#include "engine/Component.h"

namespace Kesto {

/// Fades or switches off all the UI on and below its node, other canvases included. Groups within groups add up.
/// A group at alpha 0 catches no pointer: what cannot be seen cannot be hit.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When off, the buttons and fields below still catch pointers but do nothing.
    bool interactable = true;
    /// When off, pointers pass through to what lies behind.
    bool blocksRaycasts = true;
};

/// What the canvas groups on and above a node come to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupState of(const Node&);

    /// The state of `child`, given that this is its parent's.
    GroupState within(const Node& child) const;
};

} // namespace Kesto
