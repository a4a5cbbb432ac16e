#pragma once

#include "engine/Component.h"

namespace Kesto {

/// Cuts the graphics below its node to the node's rectangle, for drawing and for pointers. The node's own graphic is
/// not cut, nor is another canvas below it.
class Mask final : public Component {
public:
    explicit Mask(float cornerRadius = 0)
        : cornerRadius(cornerRadius)
    {
    }

    float cornerRadius;
};

} // namespace Kesto
