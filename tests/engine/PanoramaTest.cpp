/*
 * Draws panoramas through the whole renderer and judges the pixels. The first test compares
 * screenshots with views that ffmpeg projects from the same source picture, so the expected images
 * don't depend on the engine's own mathematics. The others put plain colours on the sphere and
 * sample the middle of the screen, which isolates the material's properties and the conversion of
 * video planes.
 */
#include "engine/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

namespace Kesto::Testing {

namespace {

/// Runs ffmpeg, and returns the one RGBA picture that it writes to `output`.
std::vector<std::uint8_t> ffmpeg(const std::string& arguments, const std::filesystem::path& output)
{
    const std::string command = "ffmpeg -v error -y " + arguments + " -frames:v 1 -pix_fmt rgba -f rawvideo ";
    EXPECT_EQ(std::system((command + "'" + output.string() + "'").c_str()), 0);
    // A failed run or an absent file gives an empty picture, and the expectation above reports the
    // command's failure without ending the test.
    const std::string bytes = Files::read(output).value_or("");
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return {first, first + bytes.size()};
}

TEST(Panorama, MatchesAnIndependentProjection)
{
    const TemporaryFolder folder;
    const auto source = folder.path / "panorama.rgba";
    const auto picture = ffmpeg(
        "-f lavfi -i testsrc2=s=4096x2048 -vf format=gbrp,drawgrid=w=128:h=128:t=8:c=white,gblur=sigma=4", source);

    Harness harness;
    MeshRenderer::addPanorama(harness.root().addChild("Sphere")).material.mainTexture =
        Texture::make(Pixels::packed(PixelFormat::rgba, 4096, 2048, picture));
    Node& head = harness.root().addChild("Head");
    head.add<Camera>();
    // The head stands away from the origin because a panorama must look the same from wherever the
    // camera is.
    head.localPosition = {3, -2, 7};

    for (const auto& [yaw, pitchUp] : {std::pair(0, 0), {30, 20}, {180, -10}, {-100, 80}, {45, -88}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << yaw << ", pitch " << pitchUp);
        const Screenshot reference{1280, 720,
            ffmpeg("-f rawvideo -pix_fmt rgba -s 4096x2048 -i '" + source.string()
                    + "' -vf format=gbrp,v360=input=e:output=flat:h_fov=91.49:v_fov=60:w=1280:h=720:interp=line:yaw="
                    + std::to_string(yaw) + ":pitch=" + std::to_string(pitchUp) + ",vflip",
                folder.path / "view.rgba")};
        // A positive turn about x looks down, so the upward pitch is negated.
        head.localRotation = fromEuler({-pitchUp, yaw, 0});
        EXPECT_GE(harness.screenshot().likenessTo(reference), 35);
        // One degree moves the middle of a level view by about eleven pixels. This must spoil the
        // match, or the threshold above would prove little about direction.
        head.localRotation = fromEuler({-pitchUp, yaw + 1, 0});
        EXPECT_LT(harness.screenshot().likenessTo(reference), 28);
    }
}

TEST(Panorama, IsDimmedByItsPropertiesAndDarkWithoutAPicture)
{
    Harness harness;
    Material& material = MeshRenderer::addPanorama(harness.root()).material;
    const Vec2 center(640, 360);
    EXPECT_TRUE(looksLike(harness.pixel(center), Color::black(), 0.2f));

    material.setTexture("_MainTex", Texture::solid({0.8f, 0.4f, 0.2f}));
    EXPECT_TRUE(looksLike(harness.pixel(center), {0.8f, 0.4f, 0.2f}));
    // A tint of 0.25 halves the picture instead of quartering it: 0.8 becomes 0.4.
    material.setColor("_Tint", {0.25f, 0.25f, 0.25f});
    EXPECT_TRUE(looksLike(harness.pixel(center), {0.4f, 0.2f, 0.1f}));
    material.setFloat("_Emission", 0);
    EXPECT_TRUE(looksLike(harness.pixel(center), Color::black()));
}

TEST(Panorama, ShowsVideoPlanesInTheirColourRange)
{
    struct Case {
        YuvMatrix matrix;
        YuvRange range;
        std::array<std::uint8_t, 3> yuv;
        Color expected;
    };
    // Limited range puts black at 16 and white at 235, with neutral chroma at 128. For BT.709 red,
    // luma is 16 + 219 * 0.2126, or about 63. Full-range blue has luma 255 * 0.114, or about 29.
    const Case cases[] = {
        {YuvMatrix::bt709, YuvRange::limited, {16, 128, 128}, Color::black()},
        {YuvMatrix::bt709, YuvRange::limited, {235, 128, 128}, Color::white()},
        {YuvMatrix::bt709, YuvRange::limited, {63, 102, 240}, {1, 0, 0}},
        {YuvMatrix::bt601, YuvRange::limited, {145, 54, 34}, {0, 1, 0}},
        {YuvMatrix::bt601, YuvRange::full, {29, 255, 107}, {0, 0, 1}},
    };
    Harness harness;
    const auto video = Texture::make();
    MeshRenderer::addPanorama(harness.root()).material.mainTexture = video;
    for (const Case& each : cases) {
        // An odd size, in rows with padding after them.
        constexpr int stride = 8;
        std::array<std::array<std::uint8_t, 3 * stride>, 3> planes{};
        // Three pixels across need two chroma samples, since halves round up. The padding stays
        // zero, so reading it as picture data would change the colour.
        Pixels frame{
            .format = PixelFormat::yuv420, .width = 3, .height = 3, .matrix = each.matrix, .range = each.range};
        for (std::size_t plane = 0; plane < planes.size(); ++plane) {
            for (std::size_t row = 0; row < 3; ++row)
                std::fill_n(&planes[plane][row * stride], plane == 0 ? 3 : 2, each.yuv[plane]);
            frame.planes[plane] = {planes[plane].data(), stride};
        }
        // The same texture takes each frame, so matrix and range must follow the frame and not
        // stay as first set.
        video->update(frame);
        EXPECT_TRUE(looksLike(harness.pixel({640, 360}), each.expected));
    }
}

} // namespace

} // namespace Kesto::Testing
