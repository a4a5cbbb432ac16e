#include "engine/media/AudioSource.h"
#include "engine/Files.h"
#include "engine/ports/Media.h"
#include "engine/render/Camera.h"
#include "host/media/FfmpegMedia.h"
#include "host/net/NetworkPolicy.h"
#include "support/Harness.h"
#include "support/MadeMedia.h"
#include "support/SoundRecorder.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using Ear = SoundRecorder::Ear;

struct SoundThreaded : testing::Test {
    Media::ClipResult load(const std::filesystem::path& file)
    {
        // Declared before the owner and so destroyed after it: the callback's owner ends while the
        // result it writes to still exists. If the wait runs out, the caller gets an empty result.
        std::optional<Media::ClipResult> result;
        const Owner owner;
        harness.engine.ports.media->loadClipFile("a", file, {owner, [&](const auto& loaded) { result = loaded; }});
        EXPECT_TRUE(harness.waitUntil([&] { return result.has_value(); }));
        return result.value_or(Media::ClipResult());
    }

    /// One second of a tone with an amplitude of 0.4, at a rate that is not the mixer's.
    std::shared_ptr<const AudioClip> tone(int hertz)
    {
        const std::string wave = "aevalsrc=0.4*sin(2*PI*" + std::to_string(hertz) + "*t):c=stereo:s=22050:d=1";
        return load(makeMedium(folder.path / "tone.mp3", "-f lavfi -i '" + wave + "'")).clip;
    }

    AudioSource& source(int hertz)
    {
        auto& made = harness.root().addChild("Source").add<AudioSource>();
        made.clip = tone(hertz);
        return made;
    }

    // The harness works with files in this folder and the recorder with the harness, so the order
    // of these three also sets the order in which they end.
    TemporaryFolder folder;
    Harness harness;
    SoundRecorder sound{harness};
};

TEST_F(SoundThreaded, ClipsAreMixedAtTheirVolumesAndPauseLoopAndEnd)
{
    auto& low = source(440);
    auto& high = source(1000);
    ASSERT_TRUE(low.clip && high.clip);
    // An mp3 is made of whole frames, so the clip may be a little longer than the second that went
    // in.
    EXPECT_NEAR(low.clip->length, 1, 0.1);
    high.volume = 0.5f;
    high.loop = true;
    low.play();
    high.play();
    harness.play(0.5);
    // The first tone keeps its amplitude of 0.4, and the second is halved by its volume to 0.2.
    EXPECT_NEAR(sound.tone(440), 0.4, 0.04);
    EXPECT_NEAR(sound.tone(1000), 0.2, 0.02);

    low.pause();
    harness.play(3);
    EXPECT_LT(sound.tone(440, 2.9), 0.01);
    EXPECT_NEAR(sound.tone(1000, 2.9), 0.2, 0.02) << "a gap in the loop shifts the tone's phase";

    // The clip goes on from 0.5, where it was paused: 0.45 more brings it to 0.95, still sounding,
    // and another 0.15 takes it past its end.
    low.play();
    harness.play(0.45);
    EXPECT_NEAR(sound.tone(440), 0.4, 0.04);
    harness.play(0.15);
    EXPECT_FALSE(low.isPlaying());

    high.node().destroy();
    harness.play(0.2);
    EXPECT_EQ(sound.peak(), 0);
}

TEST_F(SoundThreaded, ASpatialSourceIsHeardOnItsSideOfTheViewer)
{
    auto& head = harness.root().addChild("Head");
    head.add<Camera>();
    auto& placed = source(440);
    placed.isSpatial = placed.loop = true;
    placed.node().localPosition = {500, 0, 0};
    placed.play();

    // Compares the ears by ratio, so how much the distance weakens the sound does not matter.
    const auto rightOverLeftFacing = [&](float yaw) {
        head.localRotation = fromEuler({0, yaw, 0});
        harness.play(0.2);
        return sound.peak(0.1, Ear::right) / sound.peak(0.1, Ear::left);
    };
    // The source lies to the right at first. A quarter turn faces it, so both ears hear the same,
    // and a half turn puts it on the left.
    EXPECT_GT(rightOverLeftFacing(0), 2);
    EXPECT_NEAR(rightOverLeftFacing(90), 1, 0.02);
    EXPECT_LT(rightOverLeftFacing(180), 0.5);
}

TEST_F(SoundThreaded, AClipThatCannotBeDecodedIsAnError)
{
    // One file is empty and the other is a web page under a sound's name. Both must give an error
    // text and no clip.
    for (const char* bytes : {"", "<html>Not found</html>"}) {
        ASSERT_FALSE(Files::store(folder.path / "bad.mp3", bytes));
        const auto [clip, error] = load(folder.path / "bad.mp3");
        EXPECT_TRUE(!clip && !error.empty());
    }
    EXPECT_NE(load(folder.path / "missing.mp3").error, "");
}

TEST_F(SoundThreaded, PlaysOnADeviceAndWithoutOneSaysSoOnceAndKeepsTime)
{
    const auto clip = tone(440);
    const Host::NetworkPolicy policy;

    // SDL reads this variable when it opens the audio, so it has to be set before the media object
    // is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Host::FfmpegMedia media(policy, harness.clock);
        const auto stream = media.open(*clip);
        stream->steer({.playing = true});
        media.update();
        // The device runs on real time, so this waits for progress instead of advancing the clock.
        EXPECT_TRUE(harness.waitUntil([&] { return stream->poll().time > 0.1; }));
    }

    setenv("SDL_AUDIODRIVER", "none", 1);
    Host::FfmpegMedia media(policy, harness.clock);
    // The second round opens another stream, and the log must still hold the message only once.
    for (int round = 0; round < 2; ++round) {
        const auto stream = media.open(*clip);
        stream->steer({.playing = true});
        const auto timeAfter = [&](double seconds) {
            harness.clock.advance(seconds);
            media.update();
            return stream->poll().time;
        };
        // Decoding takes a while, and the time starts to count only when the clip is ready. The
        // wait therefore ends at about 0.001, and 0.25 more makes 0.251.
        ASSERT_TRUE(harness.waitUntil([&] { return timeAfter(0.001) > 0; }));
        EXPECT_NEAR(timeAfter(0.25), 0.251, 0.001);
        media.setSuspended(true);
        // The clock advances by another 0.25, but a suspended stream stays where it was.
        EXPECT_NEAR(timeAfter(0.25), 0.251, 0.001);
        media.setSuspended(false);
    }
    // The environment belongs to the whole process, so the setting would otherwise reach later
    // tests.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(harness.log.count("No sound device"), 1);
}

} // namespace
} // namespace Kesto::Testing
