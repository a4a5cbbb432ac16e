#pragma once

#include "engine/ports/Media.h"
#include "host/media/Sound.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <stop_token>

namespace Kesto::Host {

class MediaDecoder;

/// Whether mixing waits for a decoder that is behind. A sound card cannot; a clock that outruns real time must.
enum class Pacing { realTime, lockstep };

/// The little that is decoded ahead of one stream, and where the stream stands. Three threads meet here: the
/// decoder's fills it, the mixer's moves it on, and the main one steers it and takes its pictures.
class Voice {
public:
    /// The main thread: as in MediaStream.
    void steer(const MediaStream::Controls&);
    void seek(double time);
    MediaStream::Report poll();

    /// The decoder's thread: keeps the queues filled until it is told to stop. Throws what the decoder throws.
    void fill(MediaDecoder&, std::stop_token);
    void fail(std::string reason);

    /// The mixer's thread: adds the next stretch of sound to `output`, if the stream plays and has it.
    void mixInto(std::span<Sample> output, Pacing);

private:
    using Lock = std::unique_lock<std::mutex>;

    /// How far one track has been decoded, in samples.
    struct Progress {
        std::int64_t until = 0;
        bool ended = false;

        bool covers(std::int64_t place) const { return ended || until > place; }
    };

    bool wantsPicture() const;
    bool wantsSound() const;
    void decodePicture(MediaDecoder&, Lock&);
    void decodeSound(MediaDecoder&, Lock&);
    void rewindSound(MediaDecoder&, Lock&);

    std::optional<VideoFrame> takeFrame();
    bool isDue(const VideoFrame&) const;
    bool isOver() const;
    bool isFinding() const;
    bool canMix(std::int64_t count, Pacing) const;
    void awaitDecoder(std::int64_t count, Lock&);
    void addSound(std::span<Sample> output);

    mutable std::mutex mutex;
    std::condition_variable_any changed;

    MediaStream::Controls controls;
    StereoGain mixedGain;
    std::optional<MediaInfo> opened;
    std::string failure;

    /// In samples from the medium's start.
    std::int64_t position = 0;
    /// What is being decoded while this is set belongs to the old place, and is thrown away.
    bool seekPending = false;
    bool awaitsFirstPicture = true;
    bool isStarved = true;
    /// Where the present round of a looped sound began.
    std::int64_t loopStart = 0;

    std::deque<VideoFrame> pictures;
    std::deque<SoundChunk> sounds;
    Progress pictureProgress;
    Progress soundProgress;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
};

} // namespace Kesto::Host
