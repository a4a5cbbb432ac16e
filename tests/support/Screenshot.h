#pragma once

#include "engine/Math.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace Kesto::Testing {

/// A picture that a test can look at. Points are pixels from the bottom left, as on the screen.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< bottom row first

    /// A point outside the picture throws.
    Color at(Vec2 point) const;
    Color average(Rect area) const;
    Color average() const { return average({{0, 0}, {width, height}}); }

    /// The peak signal-to-noise ratio in dB against a picture of the same size: above 35 they look the same.
    double likenessTo(const Screenshot&) const;

    void savePng(const std::filesystem::path&) const;

    bool operator==(const Screenshot&) const = default;
};

/// For `EXPECT_TRUE(looksLike(harness.pixel(point), expected))`. Alpha is left out.
testing::AssertionResult looksLike(Color seen, Color expected, float tolerance = 0.02f);

} // namespace Kesto::Testing
