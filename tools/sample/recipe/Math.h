#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace Kesto::Sample {

using Vec = glm::vec3;
using Colour = glm::vec3; ///< Linear.
using glm::clamp;
using glm::fract;
using glm::mix;
using glm::smoothstep;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr Vec up{0, 1, 0};

/// The level direction `angle` radians clockwise from north.
inline Vec heading(float angle)
{
    return {std::sin(angle), 0, std::cos(angle)};
}

inline Vec perpendicularTo(Vec direction)
{
    return normalize(cross(direction, std::abs(direction.y) < 0.9f ? up : Vec(1, 0, 0)));
}

inline uint32_t scramble(uint32_t bits)
{
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

/// Seeded by the caller, so that a picture does not depend on which thread drew it.
class Random {
public:
    explicit Random(uint32_t seed)
        : state(scramble(seed))
    {
    }

    float operator()(float low = 0, float high = 1)
    {
        return mix(low, high, float(scramble(++state) >> 8) / (1 << 24));
    }

    Vec direction()
    {
        const float height = (*this)(-1, 1);
        return heading((*this)(0, 2 * pi)) * std::sqrt(1 - height * height) + up * height;
    }

private:
    uint32_t state;
};

/// One value in [0, 1) for each cell of the unit grid.
inline float cellNoise(float x, float y)
{
    return Random(uint32_t(int(std::floor(x))) * 7919u + uint32_t(int(std::floor(y))) * 104729u)();
}

/// Smooth, in [0, 1], with features one unit across.
float noise(Vec);
float fractalNoise(Vec, int octaves);

/// Calls `work` for every index below `count`, on all cores. The first exception is passed on.
void inParallel(int count, const std::function<void(int)>& work);

} // namespace Kesto::Sample
