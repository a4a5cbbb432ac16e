/*
 * Plays one generated clip to find the share of frames dropped at a real display's pace, and the
 * time playback takes when nothing paces it. SphereVideo runs the engine's player for both and
 * counts the frames shown. decodeBare and a BareSphere do the same work with FFmpeg and OpenGL
 * directly, as the comparison. All of them share the clip from videoFile, and each plays it once
 * before measuring.
 */
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "host/Options.h"
#include "host/SystemClock.h"
#include "host/media/Ffmpeg.h"
#include "support/BareSphere.h"
#include "support/Figure.h"
#include "support/Harness.h"
#include "support/MadeMedia.h"

#include <thread>

namespace Kesto::Bench {

namespace {

using Host::Ffmpeg::check;
using Host::Ffmpeg::own;

constexpr int width = 2880;
constexpr int height = 1440;
constexpr int frameRate = 30;
// Four seconds, 120 frames. The size, rate and length are written out again in videoFile's
// arguments, so the two places have to change together.
constexpr int frameCount = 4 * frameRate;

const std::filesystem::path& videoFile()
{
    // The statics make the clip on the first call and keep it for the rest of the run. The folder
    // comes first because the file is made inside it.
    static const Testing::TemporaryFolder folder;
    // The noise changes from frame to frame and compresses badly, which gives the decoder real
    // work.
    static const auto file = Testing::makeMedium(folder.path / "video.mp4",
        "-f lavfi -i testsrc2=2880x1440:r=30:d=4,noise=alls=8:allf=t -f lavfi -i sine=d=4 -preset veryfast -b:v 15M");
    return file;
}

/// The video on the sphere, with its sound. It counts the frames that are shown.
struct SphereVideo : Owner {
    explicit SphereVideo(Node& root)
        : player(root.addChild("Video").add<VideoPlayer>())
    {
        root.addChild("Camera").add<Camera>();
        player.output = VideoPlayer::Output::material;
        player.targetRenderer = MeshRenderer::addPanorama(root.addChild("Sphere"));
        player.audioSource = player.node().add<AudioSource>();
        player.frameReady.connect(*this, [this](std::uint32_t) { ++framesShown; });
    }

    void play(const std::function<void()>& runFrame)
    {
        // Each showing counts from zero, so a warm-up does not add to the rounds after it.
        framesShown = 0;
        player.setUrl("file://" + videoFile().string());
        player.play();
        // Relies on isPlaying being true straight after play(). Otherwise no frame would run at
        // all.
        while (player.isPlaying())
            runFrame();
    }

    // Belongs to the node tree it was added to, so that tree has to outlive this object.
    VideoPlayer& player;
    int framesShown = 0;
};

/// In real time on a 60 Hz display, with a sound device that keeps time and plays to nobody.
double percentDropped()
{
    // SDL reads the variable when its audio starts, so it is set before the host is built.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Testing::TemporaryFolder data;
    Host::SystemClock clock;
    Host::OffscreenDisplay display({1280, 720});
    const Host::LinuxHost host(clock, display, {.dataFolder = data.path});
    Engine engine(host.ports());
    SphereVideo video(engine.root());

    auto due = std::chrono::steady_clock::now();
    const auto runFrame = [&] {
        // A late frame moves the schedule instead of being made up for by a burst. If a frame due
        // at 100 ms works until 140 ms, the next one starts at 140, not at 116.667.
        due = std::max(due + std::chrono::microseconds(16'667), std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
        engine.runFrame();
    };
    // The first showing pays for the graphics context and the shaders, which a running app has.
    video.play(runFrame);

    constexpr int rounds = 3;
    int shown = 0;
    for (int round = 0; round < rounds; ++round) {
        video.play(runFrame);
        shown += video.framesShown;
    }
    // Three rounds make 360 frames. Three lost are 0.83 %, four are 1.11 %.
    return 100.0 * (rounds * frameCount - shown) / (rounds * frameCount);
}

void unpacedPlayback(benchmark::State& state)
{
    Testing::Harness harness;
    harness.engine.renderer().drawsEveryFrame = true;
    SphereVideo video(harness.root());
    const auto runFrame = [&] {
        // Virtual time moves by one video frame for each engine frame, and nothing sleeps, so the
        // work alone sets the speed.
        harness.clock.advance(1.0 / frameRate);
        harness.engine.runFrame();
    };
    video.play(runFrame);
    for (auto _ : state)
        video.play(runFrame);
    // Looks at the last showing, as play() resets the count.
    if (video.framesShown != frameCount)
        state.SkipWithError("Frames were left out");
}

void decodeBare(const std::function<void(const AVFrame&)>& show)
{
    AVFormatContext* opened = nullptr;
    check(avformat_open_input(&opened, videoFile().c_str(), nullptr, nullptr));
    const auto format = own(opened);
    const auto codec = own(avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264)));
    check(avcodec_parameters_to_context(codec.get(), format->streams[0]->codecpar));
    // Zero lets FFmpeg choose the number of threads itself.
    codec->thread_count = 0;
    check(avcodec_open2(codec.get(), codec->codec, nullptr));

    const auto packet = own(av_packet_alloc());
    const auto frame = own(av_frame_alloc());
    // When reading ends, one more pass sends a null packet, which makes the decoder give out the
    // frames it still holds back. Without it the last frames would be lost. Packets of the sound
    // are skipped, and taking out all ready frames after each packet leaves room for the next one.
    for (bool hasMore = true; hasMore; av_packet_unref(packet.get())) {
        hasMore = av_read_frame(format.get(), packet.get()) >= 0;
        if (!hasMore || packet->stream_index == 0)
            check(avcodec_send_packet(codec.get(), hasMore ? packet.get() : nullptr));
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0)
            show(*frame);
    }
}

void barePlayback(benchmark::State& state)
{
    // The shader converts the colours, so the planes can be uploaded as they were decoded. GLSL
    // fills a matrix by columns: the first three numbers are what y adds to red, green and blue.
    BareSphere sphere(R"(
        uniform sampler2D y, u, v;
        in vec2 uv;
        out vec4 color;
        void main()
        {
            vec3 yuv = vec3(texture(y, uv).r, texture(u, uv).r, texture(v, uv).r) - vec3(0.063, 0.5, 0.5);
            color = vec4(mat3(1.164, 1.164, 1.164, 0.0, -0.213, 2.112, 1.793, -0.533, 0.0) * yuv, 1.0);
        })");
    const auto planeSize = [](int plane) {
        // The two colour planes have half the width and height, 1440 by 720.
        return plane == 0 ? std::pair(width, height) : std::pair(width / 2, height / 2);
    };
    for (int plane = 0; plane < 3; ++plane) {
        sphere.addTexture(GL_R8, planeSize(plane).first, planeSize(plane).second);
        // Picks the sampler's name by its letter: plane 1 sets u to texture unit 1.
        sphere.program().set(std::string(1, "yuv"[plane]), plane);
    }

    const auto show = [&](const AVFrame& frame) {
        for (int plane = 0; plane < 3; ++plane) {
            const auto [columns, rows] = planeSize(plane);
            glActiveTexture(GL_TEXTURE0 + GLenum(plane));
            // A decoded row can be padded beyond the picture's width. The length is given in
            // pixels, which equals linesize here because a pixel of these planes is one byte.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, frame.linesize[plane]);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, columns, rows, GL_RED, GL_UNSIGNED_BYTE, frame.data[plane]);
        }
        sphere.drawFrame();
    };
    decodeBare(show);
    for (auto _ : state)
        decodeBare(show);
}

const Figure paced("Video, 2880x1440 at 30 frames/s", percentDropped, "% dropped", atMost(1));
/// Eight tenths of the bare speed.
const Figure unpaced(
    "Video, unpaced", unpacedPlayback, {"a bare decode, upload and draw", barePlayback}, atMost(1 / 0.8));

} // namespace

} // namespace Kesto::Bench
