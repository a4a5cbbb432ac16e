#pragma once

#include "engine/Component.h"

namespace Kesto {

/// Sizes or places its node or the node's children. It runs every frame while live, after the tweens, parents first,
/// and overwrites whatever it controls.
class Layout : public Component {
public:
    /// Call it yourself to read the result before the end of the frame.
    virtual void layOut() = 0;
};

/// Runs every live layout on and below `node` now.
void layOutTree(Node& node);

} // namespace Kesto
