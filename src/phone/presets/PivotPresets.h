#pragma once

#include "engine/RectTransform.h"

namespace Kesto {

enum class PivotPresets {
    topLeft,
    topCenter,
    topRight,
    middleLeft,
    middleCenter,
    middleRight,
    bottomLeft,
    bottomCenter,
    bottomRight,
};

/// The anchored position stays, so the rectangle moves; `movePivot` is the one that leaves it in place.
inline void setPivot(RectTransform& rect, PivotPresets preset)
{
    if (preset >= PivotPresets::topLeft && preset <= PivotPresets::bottomRight)
        rect.pivot = Vec2(int(preset) % 3, 2 - int(preset) / 3) / 2.0f;
}

} // namespace Kesto
