/*
 * Starts a decoding thread for each stream, and tries out sound clips before accepting them.
 * Thread and stream share one voice: the thread fills it, while the stream steers it, polls it and
 * enters it in the mixer. Letting a stream go only asks its thread to stop, and update() later
 * joins the threads that are done.
 */
#include "host/media/FfmpegMedia.h"

#include "engine/Files.h"
#include "host/media/MediaDecoder.h"
#include "host/net/NetworkPolicy.h"

namespace Kesto::Host {

namespace {

// Decodes one chunk of sound to prove that the clip can be played, then throws the result away.
// The clip keeps the encoded bytes, which each open() decodes afresh. Failures come back as text
// in the result, not as exceptions.
Media::ClipResult examineClip(std::string name, std::string bytes)
{
    try {
        auto encoded = std::make_shared<const std::string>(std::move(bytes));
        MediaDecoder decoder(ByteSource::inMemory(encoded));
        if (!decoder.nextSound())
            return {nullptr, "The medium has no sound"};
        return {std::make_shared<AudioClip>(AudioClip{std::move(name), decoder.info().length, std::move(encoded)}), {}};
    } catch (const std::exception& error) {
        return {nullptr, error.what()};
    }
}

} // namespace

/// The app's hold on a voice: letting go takes it out of the mixer and tells its thread to end.
class FfmpegMedia::Stream final : public MediaStream {
public:
    Stream(Mixer& mixer, std::shared_ptr<Voice> voice, std::stop_source decoding)
        : mixer(mixer)
        , voice(std::move(voice))
        , decoding(std::move(decoding))
    {
        mixer.add(*this->voice);
    }

    ~Stream() override
    {
        mixer.remove(*voice);
        // This does not wait. The thread has its own share of the voice, so it can finish its work
        // after the stream is gone.
        decoding.request_stop();
    }

    void steer(const Controls& controls) override { voice->steer(controls); }
    void seek(double time) override { voice->seek(time); }
    Report poll() override { return voice->poll(); }

private:
    Mixer& mixer;
    std::shared_ptr<Voice> voice;
    std::stop_source decoding;
};

FfmpegMedia::FfmpegMedia(const NetworkPolicy& policy, const Clock& clock)
    : policy(policy)
    , speaker(mixer, clock)
{
}

void FfmpegMedia::loadClipFile(std::string name, std::filesystem::path path, Callback<void(ClipResult)> completion)
{
    const auto readAndExamine = [name = std::move(name), path = std::move(path)] {
        auto bytes = Files::read(path);
        return bytes ? examineClip(name, std::move(*bytes)) : ClipResult{nullptr, "Cannot read " + path.string()};
    };
    clipJobs.add(readAndExamine, std::move(completion));
}

void FfmpegMedia::loadClipBytes(std::string name, std::string bytes, Callback<void(ClipResult)> completion)
{
    clipJobs.add(
        [name = std::move(name), bytes = std::move(bytes)] { return examineClip(name, bytes); }, std::move(completion));
}

std::unique_ptr<MediaStream> FfmpegMedia::open(const std::string& url)
{
    return start([url, policy = policy](std::stop_token stop) { return ByteSource::at(url, policy, stop); });
}

std::unique_ptr<MediaStream> FfmpegMedia::open(const AudioClip& clip)
{
    return start([bytes = clip.encoded](std::stop_token) { return ByteSource::inMemory(bytes); });
}

std::unique_ptr<MediaStream> FfmpegMedia::start(SourceOpener openSource)
{
    const auto voice = std::make_shared<Voice>();
    // The thread keeps a reference to this entry, so the container must not move its elements; a
    // std::list leaves them in place when others come and go.
    DecodingThread& decoding = threads.emplace_back();
    decoding.thread = std::jthread([voice, openSource = std::move(openSource), &decoding](std::stop_token stop) {
        try {
            // The decoder is built on the thread because its constructor already reads from the
            // source, which may block.
            MediaDecoder decoder(openSource(stop));
            voice->fill(decoder, stop);
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the whole program, so the
            // voice carries the message to the app.
            voice->fail(error.what());
        }
        decoding.done = true;
    });
    return std::make_unique<Stream>(mixer, voice, decoding.thread.get_stop_source());
}

void FfmpegMedia::update()
{
    // Removing an entry joins its thread. As `done` is the last thing a thread sets, the join has
    // next to nothing to wait for.
    threads.remove_if([](const DecodingThread& each) { return each.done.load(); });
    speaker.update();
    clipJobs.update();
}

} // namespace Kesto::Host
