#pragma once

#include "recipe/Light.h"
#include "recipe/Picture.h"

namespace Kesto::Sample {

/// All that stands still in a shot, ray-traced.
struct Still {
    /// `effort` in (0, 1] scales the number of rays.
    Still(const World&, const Camera&, float effort);

    Picture picture;
    std::vector<float> depths;
    std::vector<uint8_t> isWater;
};

/// The nth of a sequence of points that covers the unit square evenly, however early it is cut off.
glm::vec2 evenPoint(int index);

} // namespace Kesto::Sample
