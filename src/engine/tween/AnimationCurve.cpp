/*
 * Evaluates a curve by a binary search for the keys on either side of a position and a smooth
 * blend between their values.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

float AnimationCurve::evaluate(float position) const
{
    if (keys.empty())
        return 0;
    const auto after = std::ranges::upper_bound(keys, position, {}, &Key::position);
    if (after == keys.begin())
        return after->value;
    const Key& before = *(after - 1);
    if (after == keys.end())
        return before.value;

    // `after` lies strictly beyond `position` and `before` does not, so the divisor is above 0
    // even where two keys share a position.
    const float t = (position - before.position) / (after->position - before.position);
    return std::lerp(before.value, after->value, t * t * (3 - 2 * t));
}

} // namespace Kesto
