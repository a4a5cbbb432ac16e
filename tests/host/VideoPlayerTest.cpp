/*
 * Plays made media through a VideoPlayer on the harness's clock and checks frames, sound, threads,
 * requests and errors. The fixture collects the player's signals; start resets these records and
 * begins a URL, and playsToItsEnd or fails then runs it and judges the outcome. Most media come
 * from video, which writes to one path, so a later call replaces the earlier file. Sources are
 * read from disk or from the local server, whose faults and request log show how streaming copes.
 * The flash and beep at 2 s let picture and sound be timed against each other.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/Files.h"
#include "engine/media/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "host/net/NetworkPolicy.h"
#include "server/SampleServer.h"
#include "support/Harness.h"
#include "support/MadeMedia.h"
#include "support/SoundRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include <sys/inotify.h>
#include <unistd.h>

namespace Kesto::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Sample::Failure;

/// Four seconds at 30 frames a second with one key frame: black and silent but for a flash and a beep at 2 s.
constexpr const char* flashAndBeep =
    "-f lavfi -i \"color=black:64x32:r=30:d=4,drawbox=c=white:t=fill:enable='between(n,60,62)'\" "
    "-f lavfi -i \"aevalsrc='0.5*sin(2*PI*1000*t)*between(t,2,2.1)':s=44100:d=4\" "
    "-c:v libx264 -sc_threshold 0 -c:a aac ";

std::ptrdiff_t threadCount()
{
    // Linux lists one directory here for each thread of the process.
    return std::distance(fs::directory_iterator("/proc/self/task"), {});
}

// References such as player and node point into the harness, so it is declared before them. The
// listeners stay connected for the whole test, and those a test adds come on top.
struct VideoThreaded : testing::Test {
    VideoThreaded()
    {
        harness.host.networkPolicy().trustedCertificate = server.certificateFile();
        player.audioSource = node.add<AudioSource>();
        player.output = VideoPlayer::Output::renderTexture;
        player.targetTexture = Texture::make();
        player.prepareCompleted.connect(harness, [this] { ++prepares; });
        player.frameReady.connect(harness, [this](std::uint32_t frame) { frames.push_back(frame); });
        player.loopPointReached.connect(harness, [this] { ++loopPoints; });
        player.errorReceived.connect(harness, [this](const std::string& error) { errors.push_back(error); });
    }

    // The default arguments move the index ahead of the samples; a test that wants it at the end
    // passes its own.
    fs::path video(const std::string& arguments = std::string(flashAndBeep) + "-movflags +faststart")
    {
        return makeMedium(folder.path / "video.mp4", arguments);
    }

    static std::string onDisk(const fs::path& file) { return "file://" + file.string(); }

    std::string onDisk(const std::string& name, const std::string& bytes)
    {
        EXPECT_FALSE(Files::store(folder.path / name, bytes));
        return onDisk(folder.path / name);
    }

    std::string served(const fs::path& file)
    {
        // The path is the same for whatever file is served, so even an MP3 arrives under an .mp4
        // name and has to be known by its content.
        server.route("/video.mp4", Sample::Reply{.file = file});
        return server.url("/video.mp4");
    }

    void start(const std::string& url)
    {
        frames.clear();
        errors.clear();
        prepares = loopPoints = 0;
        player.setUrl(url);
        player.play();
    }

    bool playsToItsEnd()
    {
        // Stopping is not enough: a player halted by an error also stops playing, hence the look
        // at errors.
        return harness.playUntil([this] { return !player.isPlaying(); }) && errors.empty();
    }

    bool fails(const std::string& url)
    {
        start(url);
        // playsToItsEnd must come first, as it is what runs the player. A player that hangs is
        // still playing and does not count as a failure that was reported.
        return !playsToItsEnd() && errors.size() == 1 && loopPoints == 0 && !player.isPlaying();
    }

    bool showsFlash() const
    {
        // The first plane holds brightness, so black stays below 128 and the flash goes above.
        // Data may be null before a frame has been shown.
        const std::uint8_t* luma = player.targetTexture->pixels().planes[0].data;
        return luma && luma[0] > 128;
    }

    /// Plays through the flash, and returns by how many seconds it came after the beep.
    double flashAfterBeep()
    {
        const double since = harness.clock.seconds();
        EXPECT_TRUE(harness.playUntil([this] { return showsFlash(); }));
        const double flash = harness.clock.seconds();
        // Plays on, so that a beep later than the flash is recorded too. If none is heard, -1
        // stands in and puts the result far outside the tolerance.
        harness.play(0.3);
        return flash - sound.onset(since).value_or(-1);
    }

    TemporaryFolder folder;
    Sample::Server server;
    Harness harness;
    SoundRecorder sound{harness};
    Node& node = harness.root().addChild("Video");
    VideoPlayer& player = node.add<VideoPlayer>();
    std::vector<std::uint32_t> frames;
    std::vector<std::string> errors;
    int prepares = 0;
    int loopPoints = 0;
};

TEST_F(VideoThreaded, ShowsEveryFrameOnceAndOnTimeThenHaltsOrLoops)
{
    start(onDisk(video()));
    ASSERT_TRUE(harness.playUntil([&] { return !frames.empty(); }));
    const double began = harness.clock.seconds();
    EXPECT_EQ(player.info().frameRate, 30);
    EXPECT_EQ(player.info().frameCount, 120u);

    ASSERT_TRUE(playsToItsEnd());
    // 120 frames at 30 a second last 4 s.
    EXPECT_NEAR(harness.clock.seconds() - began, 4, 0.05);
    std::vector<std::uint32_t> all(120);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(frames, all);
    EXPECT_EQ(loopPoints, 1);

    player.isLooping = true;
    player.play();
    harness.play(9);
    // Nine seconds pass the end at 4 and 8, which makes two loops on top of the first run's one
    // and leaves the player at 1 s.
    EXPECT_EQ(loopPoints, 3);
    EXPECT_NEAR(player.time(), 1, 0.15);
    EXPECT_EQ(prepares, 1);
}

TEST_F(VideoThreaded, FlashAndBeepStayTogetherAfterPausesAndSeeks)
{
    const auto file = video();
    for (const auto& url : {onDisk(file), served(file)}) {
        start(url);
        EXPECT_NEAR(flashAfterBeep(), 0, 0.025) << "from the start";

        player.setTime(1.51);
        harness.frames();
        // 1.51 s * 30 = 45.3, so frame 45 is the one on show. The sole key frame is the first, so
        // the decoder has to work its way there.
        EXPECT_EQ(frames.back(), 45u);
        EXPECT_NEAR(flashAfterBeep(), 0, 0.025) << "after a seek";

        // The next test sees a paused player give up its threads after 1.1 s of play, so the long
        // pause also covers starting them again.
        for (const double pause : {0.3, 5.0}) {
            // Frame 40 is at 1.33 s; with 0.3 s played the pause falls near 1.63 s, still ahead of
            // the flash.
            player.setFrame(40);
            harness.play(0.3);
            player.pause();
            const double place = player.time();
            harness.play(pause);
            EXPECT_EQ(player.time(), place);
            player.play();
            EXPECT_NEAR(flashAfterBeep(), 0, 0.025) << "after a pause of " << pause;
        }
        EXPECT_EQ(prepares, 1);
    }
}

TEST_F(VideoThreaded, APausedPlayerHoldsNoThreadAndStillShowsWhereItIsMovedTo)
{
    const auto url = onDisk(video());
    // Counted after the video is made and before the player starts, so the difference is the
    // player's own.
    const auto threadsAtRest = threadCount();
    start(url);
    harness.play(0.5);
    EXPECT_GT(threadCount(), threadsAtRest);
    player.pause();
    harness.play(1.1);
    EXPECT_TRUE(harness.waitUntil([&] { return threadCount() == threadsAtRest; }));

    frames.clear();
    // Frame 61 lies within the flash and the beep, so the picture must turn white while the sound
    // stays silent.
    player.setFrame(61);
    harness.play(2);
    EXPECT_EQ(frames, std::vector<std::uint32_t>{61});
    EXPECT_TRUE(showsFlash());
    EXPECT_EQ(sound.peak(2), 0);
    EXPECT_TRUE(harness.waitUntil([&] { return threadCount() == threadsAtRest; }));

    // Far beyond the 4 s there are: the player shows the last frame, 119, and ends without an
    // error.
    player.setTime(1000);
    player.play();
    EXPECT_TRUE(playsToItsEnd());
    EXPECT_EQ(frames.back(), 119u);
}

TEST_F(VideoThreaded, ListenersChooseTheStartAndTheOutputAndMayStopOrDestroyThePlayer)
{
    auto& screen = harness.root().addChild("Screen").add<MeshRenderer>();
    player.output = VideoPlayer::Output::none;
    // Moves the start before a first frame is shown, so frame 90 and not 0 heads the list.
    player.prepareCompleted.connect(harness, [&] { player.setFrame(90); });
    player.frameReady.connect(harness, [&](std::uint32_t frame) {
        // The output is none until the first frame is reported, so a listener can still choose
        // where that frame goes.
        player.output = VideoPlayer::Output::material;
        player.targetRenderer = screen;
        if (frame == 100)
            player.stop();
    });
    start(onDisk(video()));
    ASSERT_TRUE(playsToItsEnd());
    EXPECT_EQ(std::pair(frames.front(), frames.back()), std::pair(90u, 100u));
    ASSERT_TRUE(screen.material.mainTexture);
    EXPECT_EQ(screen.material.mainTexture->width(), 64);
    EXPECT_TRUE(player.targetTexture->isEmpty());

    const Handle<VideoPlayer> handle(player);
    // Destroys the player from within its own signal. From here on the fixture's node and player
    // may dangle, so the test reads nothing but the handle.
    player.frameReady.connect(harness, [&](std::uint32_t) { node.destroy(); });
    player.play();
    EXPECT_TRUE(harness.playUntil([&] { return !handle; }));
}

TEST_F(VideoThreaded, ColoursComeOutTrueInEveryRangeAndMatrix)
{
    player.output = VideoPlayer::Output::material;
    player.targetRenderer = MeshRenderer::addPanorama(harness.root().addChild("Sphere"));
    const auto encoded = [this](const std::string& matrix, const std::string& range) {
        return video("-f lavfi -i color=0xE0401C:64x32:d=0.2,format=rgb24 -vf scale=out_range=" + range
            + ":out_color_matrix=" + matrix + " -pix_fmt yuv420p -color_range " + range + " -colorspace " + matrix);
    };
    for (const std::string matrix : {"bt709", "smpte170m"}) {
        for (const std::string range : {"tv", "pc"}) {
            start(onDisk(encoded(matrix, range)));
            ASSERT_TRUE(playsToItsEnd());
            // The tolerance is about 4 steps in 255, so a matrix or range taken for another shows
            // as a wrong colour.
            EXPECT_TRUE(looksLike(harness.pixel({640, 360}), Color::hex(0xE0401C), 0.015f)) << matrix << ' ' << range;
        }
    }
}

TEST_F(VideoThreaded, PlaysMediaOfEveryShape)
{
    // The size is no multiple of 16, and half of it is 33 by 17, which tries row padding and odd
    // colour planes. One second at the source's 25 frames a second gives the 25 expected below.
    const std::string picture = "-f lavfi -i testsrc2=66x34:d=1 ";
    const std::pair<const char*, std::string> cases[] = {
        {"silent.mp4", picture},
        {"short sound.mp4", picture + "-f lavfi -i sine=d=0.2"},
        {"full chroma.mp4", picture + "-pix_fmt yuv444p10le"},
        {"fragments.mp4", picture + "-f lavfi -i sine=d=1 -movflags frag_keyframe+empty_moov"},
        {"sound.mp3", "-f lavfi -i sine=d=1"},
    };
    for (const auto& [name, arguments] : cases) {
        start(served(makeMedium(folder.path / name, arguments)));
        EXPECT_TRUE(playsToItsEnd()) << name << testing::PrintToString(errors);
        EXPECT_NEAR(player.time(), 1, 0.15) << name;
        EXPECT_EQ(frames.size(), fs::path(name).extension() == ".mp3" ? 0u : 25u) << name;

        // Starts again from the middle and from far past the end; both must finish without an
        // error.
        for (const double time : {0.5, 1000.0}) {
            player.setTime(time);
            player.play();
            EXPECT_TRUE(playsToItsEnd()) << name << testing::PrintToString(errors);
        }
    }
}

TEST_F(VideoThreaded, StreamsALargeFileByRangesAndPicksUpAfterACut)
{
    // Its index is at the end.
    const auto file = video("-f lavfi -i color=gray:320x180:d=5,noise=alls=90:allf=t -preset ultrafast -qp 0 -g 5");
    ASSERT_GT(fs::file_size(file), 8u << 20);
    // Clears the log once the opening requests are done, so the cut hits the second request
    // counted from here.
    player.prepareCompleted.connect(harness, [&] {
        server.forgetRequests();
        server.fail({.failure = Failure::cutShort, .nth = 2});
    });
    start(served(file));
    ASSERT_TRUE(harness.playUntil([&] { return !frames.empty(); }));

    player.setTime(4);
    harness.frames();
    // 4 s at 25 frames a second is frame 100. The range checked next shows that the seek did not
    // fetch from the start.
    EXPECT_EQ(frames.back(), 100u);
    EXPECT_NE(server.requests().back().header("range"), "bytes=0-");
    player.setTime(0);
    frames.clear();
    EXPECT_TRUE(playsToItsEnd());
    EXPECT_EQ(frames.size(), 125u);
    // The request that was cut needs at least one more to carry on from where it broke off.
    EXPECT_GE(server.requests().size(), 3u);
}

TEST_F(VideoThreaded, BadInputsEndInOneError)
{
    // The order matters: both calls write video.mp4, and the copy left on disk, with its index
    // first, is served further down.
    const std::string indexLast = *Files::read(video(flashAndBeep));
    const std::string whole = *Files::read(video());
    std::string noise(100'000, 0);
    // A fixed seed gives the same noise on every run.
    std::ranges::generate(noise, [random = std::mt19937(1)]() mutable { return char(random()); });
    // The first byte after the tag that opens the samples. Keeping what precedes it leaves a valid
    // index over garbled data.
    const size_t samples = whole.find("mdat") + 4;

    EXPECT_TRUE(fails(onDisk("cut.mp4", whole.substr(0, whole.size() - 100))));
    EXPECT_TRUE(fails(onDisk("no index.mp4", indexLast.substr(0, indexLast.size() / 3))));
    EXPECT_TRUE(fails(onDisk("garbled.mp4", whole.substr(0, samples) + noise)));
    EXPECT_TRUE(fails(onDisk("noise.mp4", noise)));
    EXPECT_TRUE(fails(onDisk("empty.mp4", "")));
    EXPECT_TRUE(fails(onDisk(folder.path / "missing.mp4")));
    EXPECT_TRUE(fails(""));
    EXPECT_TRUE(fails(server.url("/missing.mp4")));

    const auto url = served(folder.path / "video.mp4");
    harness.host.networkPolicy().stallLimit = 300ms;
    for (const Failure failure : {Failure::refused, Failure::stall, Failure::stallMidway, Failure::captivePortal}) {
        server.fail({failure});
        EXPECT_TRUE(fails(url)) << int(failure);
        server.heal();
    }

    // Resetting the policy also drops the trusted certificate, so the same URL now fails for that
    // reason.
    harness.host.networkPolicy() = {};
    ASSERT_TRUE(fails(url));
    EXPECT_NE(errors[0].find("certificate"), std::string::npos) << errors[0];
}

TEST_F(VideoThreaded, AMediumCannotMakeThePlayerOpenAnythingElse)
{
    const auto secret = video();
    const std::string secretUrl = served(secret);
    // Non-blocking, so that a read with no event waiting returns at once. The watch is added after
    // the video is made, as writing the file opens it too.
    const int watcher = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(watcher, secret.c_str(), IN_OPEN);
    const auto wasOpened = [watcher] {
        char events[256];
        return read(watcher, events, sizeof events) > 0;
    };

    const auto playlist = [](const std::string& entry) {
        return "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\n" + entry + "\n#EXT-X-ENDLIST\n";
    };
    // The playlists name the video by path and by URL, the second under an .mp4 name, so going by
    // the extension would not stop it.
    EXPECT_TRUE(fails(onDisk("a.m3u8", playlist(secret))));
    EXPECT_TRUE(fails(onDisk("b.mp4", playlist(secretUrl))));
    EXPECT_TRUE(fails(onDisk("c.mp4", "ffconcat version 1.0\nfile video.mp4\n")));
    EXPECT_TRUE(fails("concat:" + secret.string()));
    EXPECT_TRUE(fails("FILE://" + secret.string()));
    server.route("/moved", Sample::Reply{.status = 302, .headers = {{"Location", onDisk(secret)}}});
    EXPECT_TRUE(fails(server.url("/moved")));
    // Asked after the whole series, so one stray open in any of the cases above is enough to fail
    // it.
    EXPECT_FALSE(wasOpened());
    EXPECT_TRUE(server.requests("/video.mp4").empty());

    EXPECT_FALSE(fails(onDisk(secret)));
    // Shows that the watch does notice an open, without which the earlier negative result would
    // prove nothing.
    EXPECT_TRUE(wasOpened());
    close(watcher);
}

} // namespace
} // namespace Kesto::Testing
