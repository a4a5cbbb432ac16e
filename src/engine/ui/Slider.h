#pragma once

#include "engine/ui/Layout.h"

namespace Kesto {

class RectTransform;

/// Shows a value from 0 to 1 along a horizontal track by moving the anchors of its parts. It takes no input.
class Slider final : public Layout {
public:
    float value = 0;
    /// Reaches from the left of its parent to the value.
    Handle<RectTransform> fill;
    /// Sits at the value within its parent.
    Handle<RectTransform> handle;

    void layOut() override;
};

} // namespace Kesto
