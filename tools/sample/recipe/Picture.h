/*
 * Holds an 8-bit RGB image, stored row by row from a single array.
 */
#pragma once

#include "recipe/Math.h"

#include <filesystem>
#include <glm/ext/vector_uint3_sized.hpp>
#include <vector>

namespace Kesto::Sample {

struct Picture {
    using Pixel = glm::u8vec3;

    // Expects [0, 1]. The conversion truncates, so adding a half rounds to nearest, and 1 gives
    // 255.
    static Pixel toPixel(Colour onScreen) { return onScreen * 255.0f + 0.5f; }
    static Colour toColour(Pixel pixel) { return Colour(pixel) / 255.0f; }

    Picture halved() const;
    void saveAsJpeg(const std::filesystem::path&) const;

    int width = 0;
    int height = 0;
    // Must stay below width and height, which set its length.
    std::vector<Pixel> pixels = std::vector<Pixel>(size_t(width * height));
};

} // namespace Kesto::Sample
