#pragma once

#include "recipe/Math.h"

#include <vector>

namespace Kesto::Sample {

/// A spring afternoon: the sun in the south-west, and fair-weather clouds, painted once into a square map.
class Sky {
public:
    static constexpr Vec towardsSun{-0.745f, 0.47f, -0.4734f};
    static constexpr Colour sunlight{2.75f, 2.15f, 1.42f};
    static constexpr Colour haze{0.72f, 0.85f, 1.02f};

    explicit Sky(int mapSize);

    Colour seen(Vec direction) const;
    /// The light it gives: the clouds averaged in, and no sun.
    static Colour glow(Vec direction);

private:
    int size;
    std::vector<Colour> map; ///< Stereographic, with the zenith in the middle.
};

} // namespace Kesto::Sample
