/*
 * Cuts a shaped text into horizontal strips and turns them into textures: the ink and, where the
 * look has a radius, a blurred halo. The constructor only measures and divides; paint fills a
 * strip in when forEachStrip first meets it without ink. Areas are kept in the text's units, while
 * painting works in pixels. The shaped text is held by reference and has to outlive the picture.
 */
#include "engine/text/TextPicture.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

constexpr float stripHeight = 512;
constexpr float widestStrip = 4000;

/// Averages every run of `2 * radius + 1` values along `count` lines, whose values lie `step` apart.
void boxBlur(std::vector<std::uint8_t>& values, int count, int lineStep, int length, int step, int radius)
{
    // Running totals make the sum of a window one subtraction whatever the radius, and let the
    // line be overwritten in place.
    std::vector<int> sums(std::size_t(length) + 1);
    for (int line = 0; line < count; ++line) {
        std::uint8_t* first = values.data() + std::ptrdiff_t(line) * lineStep;
        for (int i = 0; i < length; ++i)
            sums[i + 1] = sums[i] + first[i * step];
        for (int i = 0; i < length; ++i) {
            // The window is clipped at the ends but still divided by its full width, so what lies
            // outside counts as 0: with radius 1, a line beginning 255, 255 starts with 510 / 3 =
            // 170.
            const int sum = sums[std::min(i + radius + 1, length)] - sums[std::max(i - radius, 0)];
            first[i * step] = std::uint8_t(sum / (2 * radius + 1));
        }
    }
}

Pixels haloOf(const Pixels& ink, int radius)
{
    const int pixelSize = bytesPerPixel(ink.format);
    std::vector<std::uint8_t> halo;
    halo.reserve(std::size_t(ink.width) * std::size_t(ink.height));
    for (int y = 0; y < ink.height; ++y) {
        const std::uint8_t* alphas = ink.planes[0].data + std::ptrdiff_t(y) * ink.planes[0].stride + pixelSize - 1;
        for (int x = 0; x < ink.width; ++x)
            halo.push_back(alphas[x * pixelSize]);
    }
    // The two radii add up to the whole, 2 and 3 for 5, so the halo reaches no further than
    // `radius`.
    for (const int pass : {radius / 2, radius - radius / 2}) {
        boxBlur(halo, ink.height, ink.width, ink.width, 1, pass);
        boxBlur(halo, ink.width, 1, ink.height, ink.width, pass);
    }
    // Thin strokes blur to very little.
    for (std::uint8_t& value : halo)
        value = std::uint8_t(std::min(value * 2, 255));
    return Pixels::packed(PixelFormat::coverage, ink.width, ink.height, std::move(halo));
}

} // namespace

TextPicture::TextPicture(const ShapedText& shaped, const Look& look)
    : look(look)
    , shaped(shaped)
{
    const Rect ink = shaped.inkBounds();
    pixelsPerUnit = std::min(look.pixelsPerUnit, widestStrip / (ink.width() + 2 * look.haloRadius));
    haloPixels = int(std::ceil(look.haloRadius * pixelsPerUnit));
    if (ink.width() <= 0 || ink.height() <= 0)
        return;

    const Vec2 min = glm::floor(ink.min * pixelsPerUnit) - float(haloPixels + 2);
    const Vec2 max = glm::ceil(ink.max * pixelsPerUnit) + float(haloPixels + 2);
    for (float top = min.y; top < max.y; top += stripHeight) {
        const float bottom = std::min(top + stripHeight, max.y);
        strips.push_back({.area = {Vec2(min.x, top) / pixelsPerUnit, Vec2(max.x, bottom) / pixelsPerUnit}});
    }
}

void TextPicture::paint(Strip& strip) const
{
    // Painted with some of its neighbours, so that neither the halo nor filtering shows a seam.
    const Vec2 overlap(0, strips.size() > 1 ? haloPixels + 2 : 0);
    const Rect pixels{
        glm::round(strip.area.min * pixelsPerUnit) - overlap, glm::round(strip.area.max * pixelsPerUnit) + overlap};
    // In a texture 520 pixels high with an overlap of 4, the area runs from 4/520 to 516/520.
    strip.uv = {overlap / pixels.size(), 1.0f - overlap / pixels.size()};

    Pixels ink = shaped.paint(pixels, pixelsPerUnit, look.baseColor);
    // The halo comes first, since the ink's pixels are moved away below.
    if (haloPixels > 0)
        strip.halo = Texture::make(haloOf(ink, haloPixels));
    strip.ink = Texture::make(std::move(ink));
}

} // namespace Kesto
