#pragma once

#include <vector>

namespace Kesto {

/// A smooth curve through keys, level at each of them and constant beyond the first and the last.
struct AnimationCurve {
    struct Key {
        float position;
        float value;
    };

    /// In rising order of position.
    std::vector<Key> keys;

    float evaluate(float position) const;
};

} // namespace Kesto
