/*
 * Measures what the interface and the loading of a panorama cost beside bare OpenGL and
 * libjpeg-turbo, and how often an unchanged scene is drawn. addWidgets fills a canvas with the
 * same twenty buttons and twenty labels for each of the widget figures. PanoramaFile writes one
 * JPEG for the two loading benchmarks. Both of those show the picture once before their timed
 * loop, so first-time costs stay out of the result.
 */
#include "engine/Files.h"
#include "engine/RectTransform.h"
#include "engine/ports/PictureDecoder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BareSphere.h"
#include "support/Figure.h"
#include "support/PanoramaScene.h"
#include "support/TemporaryFolder.h"

#include <turbojpeg.h>

namespace Kesto::Bench {

namespace {

Node& addBox(Node& parent, Vec2 anchor, Vec2 size)
{
    Node& node = parent.addChild("Box");
    // Both anchors are one point, so the box does not stretch with its parent and sizeDelta alone
    // gives its size.
    node.rect().anchorMin = node.rect().anchorMax = anchor;
    node.rect().sizeDelta = size;
    return node;
}

/// Twenty rounded, translucent buttons, each with a label.
void addWidgets(Node& canvas)
{
    for (int i = 0; i < 20; ++i) {
        // Five columns and four rows, each anchored at the centre of its cell. Button 7 is in row
        // 1 and column 2, at (0.5, 0.375).
        const int row = i / 5;
        Node& button = addBox(canvas, {0.1f + 0.2f * float(i % 5), 0.125f + 0.25f * float(row)}, {88, 44});
        button.add<Image>(Color::hex(0x0E1116, 0.9f), 8.0f);
        addBox(button, Vec2(0.5f), {80, 24})
            .add<Text>("Stop " + std::to_string(i + 1), TextStyle{.alignment = TextAlignment::center});
    }
}

void frameWithWidgets(benchmark::State& state)
{
    PanoramaScene scene;
    addWidgets(scene.root().addChild("Canvas").add<Canvas>().node());
    scene.timePanning(state);
}

void frameUnderTheBlur(benchmark::State& state)
{
    PanoramaScene scene;
    scene.camera.blursBackground = true;
    Node& canvas = scene.root().addChild("Canvas").add<Canvas>().node();
    // The first overlay shows the blurred backdrop, the second is a half-transparent black. The
    // widgets come after both.
    for (const bool isBlur : {true, false}) {
        auto& overlay = canvas.addChild("Overlay").add<Image>(isBlur ? Color::white() : Color::black(0.5f));
        overlay.node().rect().stretch();
        overlay.showsBlurredBackdrop = isBlur;
    }
    addWidgets(canvas);
    scene.timePanning(state);
}

double drawsOfAnUnchangedScene()
{
    PanoramaScene scene;
    addWidgets(scene.root().addChild("Canvas").add<Canvas>().node());
    // A new scene has to be drawn once, so the count starts after that frame.
    scene.frames();
    const int before = scene.display.framesDrawn;
    scene.frames(600);
    return scene.display.framesDrawn - before;
}

using JpegCodec = std::unique_ptr<void, int (*)(tjhandle)>;

// The members are initialized in the order of their declaration, before the constructor's body:
// the folder has to precede the path inside it, and the body needs the pixels and the path.
struct PanoramaFile {
    PanoramaFile()
    {
        const JpegCodec codec(tjInitCompress(), tjDestroy);
        // The largest size the JPEG can take. NOREALLOC forbids the encoder to replace the buffer,
        // so it must be large enough from the start. The call then lowers size to the bytes
        // written, which is where the string is cut.
        unsigned long size = tjBufSize(pixels.width, pixels.height, TJSAMP_420);
        std::string jpeg(size, '\0');
        auto* bytes = reinterpret_cast<unsigned char*>(jpeg.data());
        tjCompress2(codec.get(), pixels.planes[0].data, pixels.width, 0, pixels.height, TJPF_RGBA, &bytes, &size,
            TJSAMP_420, 85, TJFLAG_NOREALLOC);
        if (const auto error = Files::store(path, jpeg.substr(0, size)))
            throw std::system_error(error);
    }

    const Pixels pixels = panoramaPixels();
    const Testing::TemporaryFolder folder;
    const std::filesystem::path path = folder.path / "panorama.jpg";
};

void fileToTexture(benchmark::State& state)
{
    const PanoramaFile file;
    PanoramaScene scene;
    const auto show = [&] {
        std::shared_ptr<Texture> texture;
        // The result arrives through a callback, so the wait below runs until the local pointer is
        // set. It starts as null on each call, so an earlier picture cannot end the wait.
        scene.engine.ports.pictures->decodeFile(file.path, {scene, [&](auto result) { texture = result.texture; }});
        if (!scene.waitUntil([&] { return texture != nullptr; }))
            throw std::runtime_error("The panorama was not decoded");
        scene.sphere.material.mainTexture = texture;
        scene.frames();
    };
    show();
    for (auto _ : state)
        show();
}

void bareDecodeAndUpload(benchmark::State& state)
{
    const PanoramaFile file;
    const int width = file.pixels.width;
    const int height = file.pixels.height;
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    std::vector<unsigned char> rgba(std::size_t(width * height) * 4);
    BareSphere sphere;
    // The storage is made once, and each showing overwrites it.
    sphere.addTexture(GL_RGBA8, width, height);
    const auto show = [&] {
        const std::string jpeg = Files::read(file.path).value();
        // A pitch of 0 means rows without padding, which is how the upload below reads them.
        tjDecompress2(codec.get(), reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), rgba.data(), width,
            0, height, TJPF_RGBA, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        sphere.drawFrame();
    };
    show();
    for (auto _ : state)
        show();
}

const Figure widgets("Frame with 40 widgets and labels", frameWithWidgets, bareSphere(), atMost(2));
const Figure blur("Frame with 40 widgets over the blur", frameUnderTheBlur, bareSphere(), atMost(4));
const Figure load("File to texture", fileToTexture, {"a bare decode and upload", bareDecodeAndUpload}, atMost(1.5));
const Figure still("Unchanged scene", drawsOfAnUnchangedScene, "frames drawn", atMost(0));

} // namespace

} // namespace Kesto::Bench
