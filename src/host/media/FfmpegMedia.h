#pragma once

#include "engine/ports/Media.h"
#include "host/BackgroundJobs.h"
#include "host/media/Mixer.h"
#include "host/media/Speaker.h"

#include <list>

namespace Kesto::Host {

class ByteSource;
struct NetworkPolicy;

/// Gives each stream a decoding thread and a voice in the mixer. It must outlive its streams.
class FfmpegMedia final : public Media {
public:
    /// Each stream takes a copy of `policy` as it is at that moment.
    FfmpegMedia(const NetworkPolicy& policy, const Clock&);

    void loadClipFile(std::string name, std::filesystem::path, Callback<void(ClipResult)> completion) override;
    void loadClipBytes(std::string name, std::string bytes, Callback<void(ClipResult)> completion) override;
    std::unique_ptr<MediaStream> open(const std::string& url) override;
    std::unique_ptr<MediaStream> open(const AudioClip&) override;
    void setSuspended(bool suspended) override { speaker.setSuspended(suspended); }

    void divertSound(SoundListener listener) { speaker.divert(std::move(listener)); }

    /// Once a frame.
    void update();

private:
    class Stream;
    using SourceOpener = std::function<std::unique_ptr<ByteSource>(std::stop_token)>;

    /// Kept here and not by its stream, which could not join it without waiting.
    struct DecodingThread {
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    std::unique_ptr<MediaStream> start(SourceOpener);

    const NetworkPolicy& policy;
    Mixer mixer;
    Speaker speaker;
    std::list<DecodingThread> threads;
    BackgroundJobs<ClipResult> clipJobs;
};

} // namespace Kesto::Host
