/*
 * Reads colours out of a picture of four bytes a pixel, measures how alike two pictures are and
 * writes them as PNG. Alpha counts neither in colours nor in the likeness, but it is saved. Rows
 * stay in bottom-up order throughout, so y needs no flipping.
 */
#include "support/Screenshot.h"

#include <png.h>

#include <cmath>
#include <stdexcept>

namespace Kesto::Testing {

Color Screenshot::at(Vec2 point) const
{
    // Put as a negation so that NaN, which fails every comparison, is refused too.
    if (!(point.x >= 0 && point.y >= 0 && point.x < float(width) && point.y < float(height)))
        throw std::out_of_range("The point is outside the screenshot");
    // Fractions are cut off: in a picture 100 wide, the point (2.7, 1.2) is pixel 102, at byte
    // 408.
    const std::uint8_t* pixel = &rgba[std::size_t(int(point.y) * width + int(point.x)) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

Color Screenshot::average(Rect area) const
{
    double red = 0;
    double green = 0;
    double blue = 0;
    int count = 0;
    // One point is read per pixel step and the upper edges are left out: x from 10 to 12 reads 10
    // and 11. The area must hold at least one point, since their number is the divisor.
    for (float y = area.min.y; y < area.max.y; ++y) {
        for (float x = area.min.x; x < area.max.x; ++x, ++count) {
            const Color color = at({x, y});
            red += color.r;
            green += color.g;
            blue += color.b;
        }
    }
    return {float(red / count), float(green / count), float(blue / count)};
}

double Screenshot::likenessTo(const Screenshot& other) const
{
    if (width != other.width || height != other.height)
        throw std::invalid_argument("The screenshots differ in size");
    double squaredError = 0;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        const int error = i % 4 == 3 ? 0 : rgba[i] - other.rgba[i];
        squaredError += error * error;
    }
    // The squared error is averaged over three channels a pixel. If every channel is off by 1,
    // that mean is 1 and the result about 48 dB. Without any difference the division gives
    // infinity, which is above every threshold.
    return 10 * std::log10(255.0 * 255 * 3 * width * height / squaredError);
}

void Screenshot::savePng(const std::filesystem::path& path) const
{
    png_image image{.version = PNG_IMAGE_VERSION,
        .width = png_uint_32(width),
        .height = png_uint_32(height),
        .format = PNG_FORMAT_RGBA,
        .flags = PNG_IMAGE_FLAG_FAST};
    // The negative stride tells libpng that the first row in memory is the bottom one.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), -width * 4, nullptr))
        throw std::runtime_error("Cannot write " + path.string() + ": " + image.message);
}

testing::AssertionResult looksLike(Color seen, Color expected, float tolerance)
{
    const Vec3 error = glm::abs(Vec3(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b));
    return testing::AssertionResult(error.x <= tolerance && error.y <= tolerance && error.z <= tolerance)
        << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << ") for (" << expected.r << ", " << expected.g
        << ", " << expected.b << ")";
}

} // namespace Kesto::Testing
