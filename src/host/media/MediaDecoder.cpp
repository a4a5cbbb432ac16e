/*
 * Turns a medium's packets into YUV pictures and stereo sound, each with its place in time.
 * Pictures and sound are pulled separately, and both go through nextFrame(), which feeds a codec
 * from the container until a frame comes out. Pictures are then converted to 4:2:0 if need be, and
 * sound passes through a resampler that lives from one chunk to the next. A seek has to reset all
 * that holds data from the old position: container, codecs and resampler.
 */
#include "host/media/MediaDecoder.h"

#include "engine/ports/Graphics.h"

#include <algorithm>
#include <cstdlib>

namespace Kesto::Host {

namespace {

using Ffmpeg::check;
using Ffmpeg::own;

/// Time stamps are rounded; a sound that is off by less than this goes on seamlessly.
constexpr std::int64_t soundJitter = toSamples(0.02);
constexpr int highDefinitionHeight = 720;
constexpr int threadForEachCore = 0;

// Untagged video is judged by its height: 480 lines give bt601, 720 give bt709. Tagged video gets
// bt709 unless its tag is one of the two for 601.
YuvMatrix matrixOf(const AVFrame& frame)
{
    if (frame.colorspace == AVCOL_SPC_UNSPECIFIED)
        return frame.height >= highDefinitionHeight ? YuvMatrix::bt709 : YuvMatrix::bt601;
    const bool is601 = frame.colorspace == AVCOL_SPC_BT470BG || frame.colorspace == AVCOL_SPC_SMPTE170M;
    return is601 ? YuvMatrix::bt601 : YuvMatrix::bt709;
}

Pixels pixelsOf(Ffmpeg::Owned<AVFrame> frame)
{
    // The planes point into the frame's own buffers, so the frame moves into `storage` and lives
    // as long as the pixels do. That move comes last, since the lines before it still read the
    // frame.
    Pixels pixels{PixelFormat::yuv420, frame->width, frame->height};
    for (size_t plane = 0; plane < pixels.planes.size(); ++plane)
        pixels.planes[plane] = {frame->data[plane], frame->linesize[plane]};
    pixels.matrix = matrixOf(*frame);
    pixels.range = frame->color_range == AVCOL_RANGE_JPEG ? YuvRange::full : YuvRange::limited;
    pixels.storage = std::move(frame);
    return pixels;
}

} // namespace

MediaDecoder::MediaDecoder(std::unique_ptr<ByteSource> source)
    : container(std::move(source))
    , pictureCodec(openCodec(Track::picture))
    , soundCodec(openCodec(Track::sound))
{
}

// A missing track gives an empty Codec, for which nextFrame() returns null at once. Sound has a
// height of 0 and therefore gets a single thread.
MediaDecoder::Codec MediaDecoder::openCodec(Track track) const
{
    const AVStream* stream = container.stream(track);
    if (!stream)
        return {};
    const AVCodecID id = stream->codecpar->codec_id;
    if (id != AV_CODEC_ID_H264 && id != AV_CODEC_ID_AAC && id != AV_CODEC_ID_MP3)
        throw std::runtime_error(std::string("Unsupported codec: ") + avcodec_get_name(id));

    const AVCodec* decoder = avcodec_find_decoder(id);
    auto context = own(avcodec_alloc_context3(decoder));
    check(avcodec_parameters_to_context(context.get(), stream->codecpar));
    context->pkt_timebase = stream->time_base;
    // This bounds the area alone; nextPicture() checks the sides.
    context->max_pixels = std::int64_t{Graphics::maxTextureSize} * Graphics::maxTextureSize;
    // Each thread holds a frame, and a stop may show several small videos at once.
    context->thread_count = context->height >= highDefinitionHeight ? threadForEachCore : 1;
    check(avcodec_open2(context.get(), decoder, nullptr));
    return {std::move(context)};
}

// Asks the codec for a frame first and feeds it a packet when it has none. At the track's end the
// packet is null, which makes the codec give up the frames it held back and then report its end. A
// refused packet is only noted, so a damaged stretch costs some frames but not the rest; it
// becomes an error if the track ends without a single decoded frame.
Ffmpeg::Owned<AVFrame> MediaDecoder::nextFrame(Track track, Codec& codec)
{
    if (!codec.context)
        return nullptr;
    auto frame = own(av_frame_alloc());
    while (true) {
        int result = avcodec_receive_frame(codec.context.get(), frame.get());
        if (result == 0) {
            codec.hasDecoded = true;
            return frame;
        }
        const auto packet = result == AVERROR_EOF ? nullptr : container.nextPacket(track);
        if (result != AVERROR_EOF)
            result = avcodec_send_packet(codec.context.get(), packet.get());
        // The codec has nothing left, and stays that way until seek() flushes it.
        if (result == AVERROR_EOF)
            break;
        codec.hasFailed |= result < 0;
    }
    if (codec.hasFailed && !codec.hasDecoded)
        throw std::runtime_error("The medium cannot be decoded");
    return nullptr;
}

std::optional<VideoFrame> MediaDecoder::nextPicture()
{
    auto frame = nextFrame(Track::picture, pictureCodec);
    if (!frame)
        return std::nullopt;
    // A picture without a time stamp takes the time of the one before it.
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
        lastPictureTime = container.seconds(Track::picture, frame->best_effort_timestamp);
    // A picture twice as wide and half as high as the largest texture passes the codec's limit on
    // area, but not this one.
    if (std::max(frame->width, frame->height) > Graphics::maxTextureSize)
        throw std::runtime_error("The video is larger than the largest texture");
    return VideoFrame{pixelsOf(asYuv420(std::move(frame))), lastPictureTime};
}

Ffmpeg::Owned<AVFrame> MediaDecoder::asYuv420(Ffmpeg::Owned<AVFrame> frame)
{
    const auto format = static_cast<AVPixelFormat>(frame->format);
    if (format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P)
        return frame;

    auto converted = own(av_frame_alloc());
    // The properties carry the colour space and range, which pixelsOf() reads afterwards. The new
    // frame has no buffers yet; sws_scale_frame allocates them.
    check(av_frame_copy_props(converted.get(), frame.get()));
    const bool isFullRange = format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
    const AVPixelFormat target = isFullRange ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    // FFmpeg returns the old context if it still fits, or else frees it and makes another.
    // Ownership is therefore given up for the call and taken back from the result.
    scaler = own(sws_getCachedContext(scaler.release(), frame->width, frame->height, format, frame->width,
        frame->height, target, SWS_BILINEAR, nullptr, nullptr, nullptr));
    check(sws_scale_frame(scaler.get(), converted.get(), frame.get()));
    return converted;
}

// After the last frame comes one more chunk with what the resampler held back. That call drops the
// resampler, so the next one returns none.
std::optional<SoundChunk> MediaDecoder::nextSound()
{
    const auto frame = nextFrame(Track::sound, soundCodec);
    if (!frame && !resampler)
        return std::nullopt;
    if (frame)
        fitResampler(*frame);

    SoundChunk chunk{soundEnd.value_or(0), resample(frame.get())};
    if (!frame) {
        resampler.reset();
    } else if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
        const auto stamped = toSamples(container.seconds(Track::sound, frame->best_effort_timestamp));
        // If the last chunk ended at 1 s, a stamp of 1.01 s is ignored and the sound goes on at 1
        // s, while a stamp of 1.5 s moves the start there. The first chunk after a seek takes its
        // stamp as it is.
        if (!soundEnd || std::abs(stamped - *soundEnd) > soundJitter)
            chunk.start = stamped;
    }
    soundEnd = chunk.end();
    return chunk;
}

// Keeps the resampler while the sound's form stays the same, because it carries samples over from
// one frame to the next.
void MediaDecoder::fitResampler(const AVFrame& frame)
{
    const SoundForm form{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
    if (resampler && form == soundForm)
        return;

    AVChannelLayout from{};
    AVChannelLayout stereo{};
    av_channel_layout_default(&from, form.channels);
    av_channel_layout_default(&stereo, 2);
    SwrContext* context = nullptr;
    check(swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, sampleRate, &from,
        static_cast<AVSampleFormat>(form.format), form.rate, 0, nullptr));
    // Owned before swr_init, so that a failure there does not leak it.
    resampler = own(context);
    check(swr_init(context));
    soundForm = form;
}

/// With no frame, it gives the last few samples, which the resampler holds back.
std::vector<Sample> MediaDecoder::resample(const AVFrame* frame)
{
    // `extended_data` reaches the planes of every channel, while `data` has room for just eight.
    auto** in = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    const int inCount = frame ? frame->nb_samples : 0;
    // This is an upper bound, cut down below to what was written. Counts are per channel and the
    // output is interleaved stereo, so one Sample must hold a float for either side.
    std::vector<Sample> samples(static_cast<size_t>(check(swr_get_out_samples(resampler.get(), inCount))));
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data());
    const int count = check(swr_convert(resampler.get(), &out, static_cast<int>(samples.size()), in, inCount));
    samples.resize(static_cast<size_t>(count));
    return samples;
}

// Flushing also lets a codec that had reached its end accept packets again. Without `soundEnd`,
// the next chunk is placed by its own stamp and not joined to the old sound. The first frames may
// lie before `time`, as the container goes back to a place where decoding can begin.
void MediaDecoder::seek(double time)
{
    container.seek(time);
    for (const Codec* codec : {&pictureCodec, &soundCodec}) {
        if (codec->context)
            avcodec_flush_buffers(codec->context.get());
    }
    resampler.reset();
    soundEnd.reset();
}

} // namespace Kesto::Host
