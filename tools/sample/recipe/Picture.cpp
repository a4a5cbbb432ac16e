/*
 * Shrinks a picture to half its size and writes it out as a JPEG, working directly on the
 * row-by-row pixel array.
 */
#include "recipe/Picture.h"

#include <fstream>
#include <turbojpeg.h>

namespace Kesto::Sample {

Picture Picture::halved() const
{
    // An odd last row or column is dropped: 5 pixels across become 2.
    Picture half{width / 2, height / 2};
    for (int row = 0; row < half.height; ++row) {
        for (int column = 0; column < half.width; ++column) {
            // The factor doubles row and column at once. With a width of 8, row 1 and column 3
            // give 22, which is row 2, column 6.
            const Pixel* block = &pixels[2 * (size_t(row) * width + column)];
            const Colour sum =
                toColour(block[0]) + toColour(block[1]) + toColour(block[width]) + toColour(block[width + 1]);
            half.pixels[size_t(row) * half.width + column] = toPixel(sum / 4.0f);
        }
    }
    return half;
}

void Picture::saveAsJpeg(const std::filesystem::path& path) const
{
    constexpr int quality = 90;
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    // The largest size the result can have. The encoder may not reallocate, so it relies on this
    // much room, then overwrites `size` with the length used.
    unsigned long size = tjBufSize(width, height, TJSAMP_420);
    std::vector<unsigned char> bytes(size);
    unsigned char* buffer = bytes.data();
    const int failed = tjCompress2(encoder.get(), &pixels.front().x, width, 0, height, TJPF_RGB, &buffer, &size,
        TJSAMP_420, quality, TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT);
    create_directories(path.parent_path());
    // Flushing brings out write errors while they can still be reported.
    if (failed || !std::ofstream(path).write(reinterpret_cast<char*>(buffer), std::streamsize(size)).flush())
        throw std::runtime_error("Cannot write " + path.string());
}

} // namespace Kesto::Sample
