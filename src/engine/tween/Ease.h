#pragma once

namespace Kesto {

enum class Ease {
    linear,
    inSine,
    inOutSine,
    outQuad,
    inOutCubic,
    inExpo,
    outExpo,
    inBack,
    outBack,
    inOutBack,
    outBounce,
};

/// How far along its way a value is at `progress` (0 to 1) of its time. Exactly 0 and 1 at the ends; the "back" eases
/// overshoot in between.
float eased(Ease, float progress);

} // namespace Kesto
