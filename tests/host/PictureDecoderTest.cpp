/*
 * Feeds made, damaged and oversized pictures to the engine's decoder and checks the texture or
 * error that comes back. The fixture's picture makes a file of known colours, and decode hands
 * over the bytes and runs the harness until the callback has fired. The last test compares pixel
 * addresses to see when the decoder takes a buffer again.
 */
#include "engine/ports/PictureDecoder.h"
#include "engine/Files.h"
#include "engine/ports/Graphics.h"
#include "engine/render/Texture.h"
#include "support/Harness.h"
#include "support/MadeMedia.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

struct PictureDecoderThreaded : testing::Test {
    /// Red above, blue below.
    std::string picture(const std::string& format, int width, int height)
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        return *Files::read(makeMedium(folder.path / ("picture." + format),
            "-f lavfi -i color=blue:" + size + ",drawbox=h=ih/2:c=red:t=fill -frames:v 1"));
    }

    PictureDecoder::Result decode(std::string bytes)
    {
        std::optional<PictureDecoder::Result> result;
        // Destroyed before result, which the callback writes to by reference.
        const Owner owner;
        decoder.decodeBytes(std::move(bytes), {owner, [&](PictureDecoder::Result decoded) { result = decoded; }});
        EXPECT_TRUE(harness.waitUntil([&] { return result.has_value(); }));
        return result.value_or(PictureDecoder::Result());
    }

    TemporaryFolder folder;
    Harness harness;
    PictureDecoder& decoder = *harness.engine.ports.pictures;
};

TEST_F(PictureDecoderThreaded, DecodesUprightAndScalesDownWhatNoTextureHolds)
{
    for (const std::string format : {"jpg", "png"}) {
        for (const int width : {50, 2 * Graphics::maxTextureSize}) {
            const auto [texture, error] = decode(picture(format, width, 64));
            ASSERT_TRUE(texture) << error;
            EXPECT_EQ(texture->width(), std::min(width, Graphics::maxTextureSize));
            // Twice the largest width is halved, and the height goes with it from 64 to 32.
            EXPECT_EQ(texture->height(), width == 50 ? 64 : 32);

            const auto [top, stride] = texture->pixels().planes[0];
            // Steps back one four-byte pixel from the end of the last row: byte 200 * 64 - 4 =
            // 12,796 for a width of 50 without padding. Red comes first in memory, so a flipped
            // picture or swapped channels fail below.
            const std::uint8_t* bottomRight = top + stride * texture->height() - 4;
            EXPECT_TRUE(top[0] > 240 && top[2] < 16 && top[3] == 255) << format;
            EXPECT_TRUE(bottomRight[0] < 16 && bottomRight[2] > 240) << format;
        }
    }
}

TEST_F(PictureDecoderThreaded, ACorruptOrAbsurdPictureIsAnError)
{
    const std::string jpeg = picture("jpg", 512, 512);
    const std::string png = picture("png", 512, 512);
    // Twenty bytes of PNG hold the signature, the first chunk's length and type, and the width,
    // but no height. The longer cuts have a valid header, so a half-decoded picture must count as
    // an error too.
    for (const auto& bytes : {std::string(), std::string("<html>"), jpeg.substr(0, 2),
             jpeg.substr(0, jpeg.size() * 3 / 4), png.substr(0, 20), png.substr(0, png.size() / 2)}) {
        const auto [texture, error] = decode(bytes);
        EXPECT_TRUE(!texture && !error.empty()) << bytes.size();
    }

    // Claims 61441 and 8193 pixels a side. The first has 3,774,996,481 pixels, more than a signed
    // 32-bit number holds. No byte is zero, because the replacement ends at the first zero.
    for (const char* sides : {"\xF0\x01\xF0\x01", "\x20\x01\x20\x01"}) {
        std::string boastful = jpeg;
        // Height and width follow the frame header's two-byte marker, two-byte length and one-byte
        // precision, hence 5.
        boastful.replace(boastful.find("\xFF\xC0") + 5, 4, sides);
        EXPECT_NE(decode(boastful).error.find("absurd"), std::string::npos);
    }

    std::string error;
    decoder.decodeFile(folder.path / "missing.jpg", {harness, [&](const auto& result) { error = result.error; }});
    EXPECT_TRUE(harness.waitUntil([&] { return !error.empty(); }));
}

TEST_F(PictureDecoderThreaded, ReusesALargeBufferOnlyOnceItIsFree)
{
    const std::string panorama = picture("jpg", 2048, 1024);
    const auto bufferOf = [](const PictureDecoder::Result& result) { return result.texture->pixels().planes[0].data; };
    const auto first = decode(panorama);
    const auto* buffer = bufferOf(first);
    const auto second = decode(panorama);
    // The first result still holds its pixels, so its buffer must not be written over.
    EXPECT_NE(bufferOf(second), buffer);

    // Frees the first buffer alone, as second keeps its own, so there is one address the next
    // decode can return to.
    first.texture->releasePixels();
    EXPECT_EQ(bufferOf(decode(panorama)), buffer);
}

} // namespace
} // namespace Kesto::Testing
