/*
 * Paints the sky into a square map and looks it up. The constructor runs cloudySky for each texel,
 * which marches through a layer between 1300 and 2200 metres and lays the clouds over clearSky;
 * cloudDensity shapes them and cloudLight lights them. seen blends four texels and adds the sun's
 * disc, so a lookup needs no march. glow is a formula of its own and does not read the map.
 */
#include "recipe/Sky.h"

namespace Kesto::Sample {

namespace {

constexpr float cloudBase = 1300;
constexpr float cloudDepth = 900;

Colour clearSky(Vec direction)
{
    const float height = std::max(direction.y, 0.0f);
    const float nearSun = std::max(dot(direction, Sky::towardsSun), 0.0f);
    const Colour blue = mix(Colour(0.06f, 0.19f, 0.6f), Colour(0.2f, 0.45f, 0.95f), std::exp(-2.6f * height));
    const float halo =
        0.16f * std::pow(nearSun, 6.0f) + 0.45f * std::pow(nearSun, 90.0f) + 2 * std::pow(nearSun, 1500.0f);
    return mix(blue, Sky::haze, std::exp(-9 * height)) + Colour(1, 0.88f, 0.66f) * halo;
}

/// Per metre.
float cloudDensity(Vec point, int octaves)
{
    const float height = (point.y - cloudBase) / cloudDepth;
    const float clearing = 1 - smoothstep(500.0f, 3400.0f, std::sqrt(point.x * point.x + point.z * point.z));
    const float cover = fractalNoise(Vec(point.x + 5200, 0, point.z + 900) / 1400.0f, 2) - 0.59f - 0.2f * clearing;
    // Thins towards the top and is cut back in the lowest 12 percent, which flattens the base.
    const float body = cover - 0.26f * height * height - 0.25f * (1 - smoothstep(0.0f, 0.12f, height));
    // Billows would have to exceed 0.12 / 0.42, about 0.29, to make any cloud here, so their
    // costlier noise is skipped.
    if (body < -0.12f)
        return 0;
    const float billows = fractalNoise(point / 300.0f, octaves) - 0.5f;
    return 0.022f * smoothstep(0.0f, 0.08f, body + 0.42f * billows);
}

// The weights 90 and 200 act as metres, so shade measures the cloud towards the sun. The slower
// exponential keeps thick cloud from going black.
Colour cloudLight(Vec point)
{
    const float shade =
        90 * cloudDensity(point + Sky::towardsSun * 70.0f, 3) + 200 * cloudDensity(point + Sky::towardsSun * 260.0f, 2);
    const Colour fromSky =
        mix(Colour(0.42f, 0.5f, 0.66f), Colour(0.7f, 0.78f, 0.92f), (point.y - cloudBase) / cloudDepth);
    return fromSky + Colour(1.7f, 1.42f, 1.0f) * (0.7f * std::exp(-0.9f * shade) + 0.3f * std::exp(-0.22f * shade));
}

Colour cloudySky(Vec direction, float jitter)
{
    const Colour behind = clearSky(direction);
    if (direction.y < 0.02f)
        return behind;
    // Steps lengthen towards the horizon to keep the march short: about 41 at most straight up,
    // and 47 where direction.y is 0.5.
    const float step = 22 / std::pow(direction.y, 0.8f);
    const float start = cloudBase / direction.y;
    Colour light(0);
    float clearness = 1;
    for (float reach = start + step * jitter; reach * direction.y < cloudBase + cloudDepth && clearness > 0.02f;
         reach += step) {
        const Vec point = direction * reach;
        if (const float density = cloudDensity(point, 5); density > 0) {
            const float caught = clearness * (1 - std::exp(-density * step));
            light += caught * cloudLight(point);
            clearness -= caught;
        }
    }
    // Clouds fade in from nothing at 0.02, where the early return ends, so no edge shows there.
    return mix(behind, light + behind * clearness, std::exp(-start / 26000) * smoothstep(0.02f, 0.07f, direction.y));
}

} // namespace

Sky::Sky(int mapSize)
    : size(mapSize)
    , map(size_t(size * size))
{
    inParallel(size, [&](int row) {
        for (int column = 0; column < size; ++column) {
            // Columns 0 to size - 2 span -1 to 1. The spare last column and row let seen read the
            // next texel even at the rim.
            const glm::vec2 place = glm::vec2(column, row) / float(size - 2) * 2.0f - 1.0f;
            const float square = dot(place, place);
            const float jitter = fract(0.7548777f * float(column) + 0.5698403f * float(row));
            map[size_t(row) * size + column] =
                cloudySky(Vec(2 * place.x, 1 - square, 2 * place.y) / (1 + square), jitter);
        }
    });
}

Colour Sky::seen(Vec direction) const
{
    // The absolute value makes directions below the horizon mirror those above.
    const glm::vec2 place =
        (glm::vec2(direction.x, direction.z) / (1 + std::abs(direction.y)) + 1.0f) * 0.5f * float(size - 2);
    const Colour* texel = &map[size_t(place.y) * size + size_t(place.x)];
    const glm::vec2 rest = fract(place);
    const float sun = smoothstep(0.9998f, 0.99992f, dot(direction, normalize(towardsSun)));
    return mix(mix(texel[0], texel[1], rest.x), mix(texel[size], texel[size + 1], rest.x), rest.y)
        + sunlight * sun * 8.0f;
}

Colour Sky::glow(Vec direction)
{
    const Colour blue = mix(Colour(0.66f, 0.72f, 0.82f), Colour(0.36f, 0.48f, 0.74f), std::max(direction.y, 0.0f));
    return blue * (0.92f + 0.2f * dot(direction, towardsSun));
}

} // namespace Kesto::Sample
