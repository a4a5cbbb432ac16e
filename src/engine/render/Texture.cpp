/*
 * Describes pictures as planes that point into shared storage, and makes textures from them. A new
 * picture marks the texture changed; releasing the pixels drops the bytes but keeps size and
 * format.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

int bytesPerPixel(PixelFormat format)
{
    return format == PixelFormat::rgba || format == PixelFormat::premultipliedBgra ? 4 : 1;
}

Pixels Pixels::packed(PixelFormat format, int width, int height, std::shared_ptr<const std::uint8_t> bytes)
{
    Pixels pixels{format, width, height};
    // The pointer is read before the move below, which leaves `bytes` null.
    pixels.planes[0] = {bytes.get(), width * bytesPerPixel(format)};
    pixels.storage = std::move(bytes);
    return pixels;
}

Pixels Pixels::packed(PixelFormat format, int width, int height, std::vector<std::uint8_t> bytes)
{
    const auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // This pointer aims at the bytes but shares ownership of the vector, so the buffer lives as
    // long as `storage` does.
    return packed(format, width, height, std::shared_ptr<const std::uint8_t>(owner, owner->data()));
}

Texture::Texture(Pixels pixels)
    : picture(std::move(pixels))
{
}

std::shared_ptr<Texture> Texture::make(Pixels pixels)
{
    return std::make_shared<Texture>(std::move(pixels));
}

std::shared_ptr<Texture> Texture::solid(Color color, int width, int height)
{
    const std::array channels{color.r, color.g, color.b, color.a};
    std::vector<std::uint8_t> bytes(channels.size() * static_cast<std::size_t>(width * height));
    // The index modulo 4 cycles through red, green, blue and alpha. A channel of 0.5 becomes
    // 127.5, rounded to 128.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i % channels.size()], 0.0f, 1.0f) * 255));
    return make(Pixels::packed(PixelFormat::rgba, width, height, std::move(bytes)));
}

void Texture::update(Pixels pixels)
{
    picture = std::move(pixels);
    markChanged();
}

void Texture::releasePixels() const
{
    // The memory is freed only when no other copy of the `Pixels` shares the storage.
    picture.planes = {};
    picture.storage.reset();
}

} // namespace Kesto
