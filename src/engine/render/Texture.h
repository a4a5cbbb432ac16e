#pragma once

#include "engine/Math.h"
#include "engine/render/DeviceResource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Kesto {

enum class PixelFormat : std::uint8_t {
    rgba, ///< four bytes a pixel, straight alpha
    premultipliedBgra, ///< four bytes a pixel, as text and web libraries paint them
    coverage, ///< one byte a pixel, shown as white with that alpha
    yuv420, ///< a luma plane and two chroma planes of half its size, rounded up
};

enum class YuvMatrix : std::uint8_t { bt601, bt709 };
enum class YuvRange : std::uint8_t { limited, full };

/// A picture in main memory, top row first. It does not copy: `storage` keeps whatever the planes point into alive,
/// and its deleter may hand a buffer back to a pool.
struct Pixels {
    struct Plane {
        const std::uint8_t* data = nullptr;
        int stride = 0; ///< bytes from one row to the next; a whole number of pixels
    };

    /// Tightly packed rows of a single-plane format.
    static Pixels packed(PixelFormat, int width, int height, std::shared_ptr<const std::uint8_t> bytes);
    static Pixels packed(PixelFormat, int width, int height, std::vector<std::uint8_t> bytes);

    PixelFormat format = PixelFormat::rgba;
    int width = 0;
    int height = 0;
    std::array<Plane, 3> planes{};
    YuvMatrix matrix = YuvMatrix::bt709;
    YuvRange range = YuvRange::limited;
    std::shared_ptr<const void> storage{};
};

int bytesPerPixel(PixelFormat);

/// A photo, a line of text, a video or a web page, as any material or quad shows it. It costs the device nothing until
/// it is first drawn; then it lets go of its pixels. It gets mipmaps by itself where it is drawn small. It may be made
/// and destroyed on any thread, but is updated on the main one.
class Texture : public DeviceResource {
public:
    /// Empty until the first `update`; what shows an empty texture is not drawn.
    Texture() = default;
    explicit Texture(Pixels);

    static std::shared_ptr<Texture> make(Pixels = {});
    static std::shared_ptr<Texture> solid(Color, int width = 1, int height = 1);

    /// Replaces the picture, by one of any size and format. No pixels make it empty again.
    void update(Pixels);

    int width() const { return picture.width; }
    int height() const { return picture.height; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }

    /// Size and format stay valid; the planes are null once the device has called `releasePixels`.
    const Pixels& pixels() const { return picture; }
    void releasePixels() const;

private:
    mutable Pixels picture;
};

} // namespace Kesto
