#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Kesto {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
/// Overshoots by a tenth of the way.
constexpr float backTension = 1.70158f;

float cubic(float t)
{
    return t * t * t;
}

float exponential(float t)
{
    return std::exp2(10 * (t - 1));
}

float back(float t, float tension = backTension)
{
    return t * t * ((tension + 1) * t - tension);
}

/// A fall, then three parabolas, each a quarter as high as the one before.
float bounce(float t)
{
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1)
        return x * x;
    if (x < 2)
        return hop(1.5f, 1.0f / 4);
    return x < 2.5f ? hop(2.25f, 1.0f / 16) : hop(2.625f, 1.0f / 64);
}

template<typename EaseIn>
float inOut(float t, EaseIn easeIn)
{
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

} // namespace

float eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (ease) {
    case Ease::linear:
        return t;
    case Ease::inSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::inOutSine:
        return (1 - std::cos(t * pi)) / 2;
    case Ease::outQuad:
        return t * (2 - t);
    case Ease::inOutCubic:
        return inOut(t, cubic);
    case Ease::inExpo:
        return exponential(t);
    case Ease::outExpo:
        return 1 - exponential(1 - t);
    case Ease::inBack:
        return back(t);
    case Ease::outBack:
        return 1 - back(1 - t);
    case Ease::inOutBack:
        // Each half covers half the way, so it takes more tension to overshoot as far.
        return inOut(t, [](float half) { return back(half, backTension * 1.525f); });
    case Ease::outBounce:
        return bounce(t);
    }
    return t;
}

} // namespace Kesto
