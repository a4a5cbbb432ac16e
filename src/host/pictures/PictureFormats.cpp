/*
 * Turns the bytes of a JPEG or PNG into packed RGBA that fits a texture. Both decoders read the
 * header first, have its size judged, and only then take a buffer and decode into it. A large JPEG
 * is scaled down by the library as it decodes; a large PNG is decoded whole and then halved in
 * place.
 */
#include "host/pictures/PictureFormats.h"

#include "engine/ports/Graphics.h"
#include "host/pictures/PixelBuffers.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Kesto::Host {

namespace {

constexpr int channels = 4;
constexpr int largestSide = Graphics::maxTextureSize;
constexpr std::size_t largestTexture = std::size_t{largestSide} * largestSide;

struct Size {
    int width = 0;
    int height = 0;

    int longerSide() const { return std::max(width, height); }
    std::size_t pixels() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

/// Judges a header's claim before any memory is taken on its word.
void requirePlausible(Size size, std::size_t fileSize, std::size_t mostPixels)
{
    // One bit a pixel, under the best ratio that deflate can reach. JPEG comes nowhere near.
    constexpr std::size_t mostPixelsPerByte = 8 * 1032;
    // A file of 1000 bytes may claim 8,256,000 pixels at most. The signs are tested first because
    // pixels() would turn a negative side into a huge unsigned number.
    if (size.width <= 0 || size.height <= 0 || size.pixels() > std::min(mostPixels, fileSize * mostPixelsPerByte)) {
        throw std::runtime_error(
            "The picture's size is absurd: " + std::to_string(size.width) + "x" + std::to_string(size.height));
    }
}

/// Cameras and editors write many harmless oddities, which the library also warns of.
bool isHarmless(tjhandle decoder)
{
    const std::string_view message = tjGetErrorStr2(decoder);
    // A cut-off file or corrupt data loses part of the picture, but the warning about extraneous
    // bytes also starts with "Corrupt" and loses nothing.
    const bool lostData = message.starts_with("Premature")
        || (message.starts_with("Corrupt") && message.find("extraneous") == std::string_view::npos);
    return tjGetErrorCode(decoder) == TJERR_WARNING && !lostData;
}

Pixels decodeJpeg(std::string_view bytes, PixelBuffers& buffers)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto check = [&](int result) {
        if (result != 0 && !isHarmless(decoder.get()))
            throw std::runtime_error(tjGetErrorStr2(decoder.get()));
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());

    Size full;
    int subsampling = 0;
    int colorSpace = 0;
    check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &full.width, &full.height, &subsampling, &colorSpace));
    requirePlausible(full, bytes.size(), 2 * largestTexture);

    // The library scales by eighths while it decodes, and one eighth of the longest JPEG fits.
    const tjscalingfactor scale{std::min(8, 8 * largestSide / full.longerSide()), 8};
    // The factor was rounded down, so rounding up here cannot pass largestSide. Were that 8192, a
    // side of 10000 would get 8 * 8192 / 10000 = 6 eighths, which is 7500.
    const Size size{TJSCALED(full.width, scale), TJSCALED(full.height, scale)};
    auto buffer = buffers.take(size.pixels() * channels);
    // Pitch 0 means rows without gaps. TJFLAG_LIMITSCANS fails a progressive file with an absurd
    // number of scans, which would take very long to decode.
    check(tjDecompress2(
        decoder.get(), data, bytes.size(), buffer.get(), size.width, 0, size.height, TJPF_RGBA, TJFLAG_LIMITSCANS));
    return Pixels::packed(PixelFormat::rgba, size.width, size.height, std::move(buffer));
}

/// Averages two by two pixels, in place.
Size halve(std::uint8_t* bytes, Size size)
{
    // Rounds up, so 5x3 becomes 3x2. at() repeats the last column and row for the missing
    // neighbours of an odd side.
    const Size half{(size.width + 1) / 2, (size.height + 1) / 2};
    const auto at = [&](int x, int y) {
        return bytes
            + channels * (std::ptrdiff_t{size.width} * std::min(y, size.height - 1) + std::min(x, size.width - 1));
    };
    // The output can share the memory because it never gets ahead of the block being read.
    std::uint8_t* out = bytes;
    for (int y = 0; y < size.height; y += 2) {
        for (int x = 0; x < size.width; x += 2) {
            for (int c = 0; c < channels; ++c)
                *out++ = static_cast<std::uint8_t>(
                    (at(x, y)[c] + at(x + 1, y)[c] + at(x, y + 1)[c] + at(x + 1, y + 1)[c]) / 4);
        }
    }
    return half;
}

Pixels decodePng(std::string_view bytes, PixelBuffers& buffers)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freeAtExit(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw std::runtime_error(image.message);

    Size size{static_cast<int>(image.width), static_cast<int>(image.height)};
    requirePlausible(size, bytes.size(), largestTexture);
    image.format = PNG_FORMAT_RGBA;
    // Without this, libpng takes a 16-bit file that names no colour space as linear, and it comes
    // out too bright.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    auto buffer = buffers.take(size.pixels() * channels);
    if (!png_image_finish_read(&image, nullptr, buffer.get(), 0, nullptr))
        throw std::runtime_error(image.message);

    // The pixel limit above leaves only long, narrow pictures for this: one three times
    // largestSide wide is halved twice.
    while (size.longerSide() > largestSide)
        size = halve(buffer.get(), size);
    return Pixels::packed(PixelFormat::rgba, size.width, size.height, std::move(buffer));
}

} // namespace

Pixels decodePicture(std::string_view bytes, PixelBuffers& buffers)
{
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(bytes, buffers);
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes, buffers);
    throw std::runtime_error("The data is neither a JPEG nor a PNG");
}

} // namespace Kesto::Host
