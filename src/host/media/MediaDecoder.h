#pragma once

#include "host/media/Container.h"
#include "host/media/Sound.h"

namespace Kesto::Host {

/// Turns a medium into pictures and sound, each on demand and in order. It belongs to one thread. A damaged packet
/// is passed over; other failures throw std::runtime_error.
class MediaDecoder {
public:
    explicit MediaDecoder(std::unique_ptr<ByteSource>);

    MediaInfo info() const { return container.info(); }
    bool has(Track track) const { return container.stream(track); }

    /// None at the end, and for a medium without that track.
    std::optional<VideoFrame> nextPicture();
    std::optional<SoundChunk> nextSound();

    /// What follows begins at or before `time`.
    void seek(double time);

private:
    struct Codec {
        Ffmpeg::Owned<AVCodecContext> context;
        bool hasDecoded = false;
        bool hasFailed = false;
    };

    Codec openCodec(Track) const;
    Ffmpeg::Owned<AVFrame> nextFrame(Track, Codec&);
    Ffmpeg::Owned<AVFrame> asYuv420(Ffmpeg::Owned<AVFrame>);
    void fitResampler(const AVFrame&);
    std::vector<Sample> resample(const AVFrame*);

    /// What the resampler was made for: a stream may change its form midway.
    struct SoundForm {
        int format = 0;
        int rate = 0;
        int channels = 0;

        bool operator==(const SoundForm&) const = default;
    };

    Container container;
    Codec pictureCodec;
    Codec soundCodec;
    Ffmpeg::Owned<SwsContext> scaler;
    Ffmpeg::Owned<SwrContext> resampler;
    SoundForm soundForm;
    double lastPictureTime = 0;
    std::optional<std::int64_t> soundEnd;
};

} // namespace Kesto::Host
