/*
 * Demuxes a medium with FFmpeg, which pulls the bytes through two callbacks, and hands out the
 * packets of a chosen track on request. Construction opens the input, picks the tracks and then
 * settles the time origin; each step needs the one before it. Tracks are interleaved in the file,
 * so a request for one may queue packets of the other. An exception from the source is parked in a
 * field while FFmpeg's C code runs, and check() throws it once that code has returned.
 */
#include "host/media/Container.h"

#include <algorithm>
#include <mutex>

namespace Kesto::Host {

namespace {

constexpr int ioBufferSize = 65536;
/// A track that yields nothing while this much of the other piles up is over.
constexpr std::int64_t mostWaitingBytes = 32 << 20;

bool isKnown(AVRational rate)
{
    return rate.num > 0 && rate.den > 0;
}

/// Counts the bookkeeping too, so that a flood of empty packets is bounded like any other.
std::int64_t weight(const AVPacket& packet)
{
    return std::int64_t{packet.size} + 256;
}

} // namespace

Container::Container(std::unique_ptr<ByteSource> source)
    : source(std::move(source))
{
    // What matters comes back as an error; the rest would go to the terminal, past the app's log.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    open();
    chooseTracks();
    requireWhole();
    // This call reads packets ahead to learn what the header left out, so a medium whose picture
    // already has a frame rate is spared the wait.
    if (!stream(Track::picture) || !isKnown(leadingStream().avg_frame_rate))
        check(avformat_find_stream_info(format.get(), nullptr));
    if (const AVStream& leading = leadingStream(); leading.start_time != AV_NOPTS_VALUE)
        origin = static_cast<double>(leading.start_time) * av_q2d(leading.time_base);
}

void Container::open()
{
    const auto onRead = [](void* self, std::uint8_t* bytes, int size) {
        return static_cast<Container*>(self)->readBytes({bytes, static_cast<size_t>(size)});
    };
    const auto onSeek = [](void* self, std::int64_t to, int whence) {
        return static_cast<Container*>(self)->seekBytes(to, whence);
    };
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(ioBufferSize));
    io = Ffmpeg::own(avio_alloc_context(buffer, ioBufferSize, 0, this, onRead, nullptr, onSeek));

    // A failed opening frees the context itself.
    AVFormatContext* context = Ffmpeg::own(avformat_alloc_context()).release();
    context->pb = io.get();
    // The context frees these strings itself, so they must come from FFmpeg's allocator.
    context->format_whitelist = av_strdup("mov,mp3");
    context->codec_whitelist = av_strdup("h264,aac,mp3float");
    context->protocol_whitelist = av_strdup("none");
    context->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); };
    const int result = avformat_open_input(&context, "", nullptr, nullptr);
    format.reset(context);
    // FFmpeg answers EINVAL for a format that is off the whitelist. If the source has failed,
    // check() throws that failure instead, as it names the real cause.
    if (result == AVERROR(EINVAL) && !sourceFailure)
        throw std::runtime_error("The data is neither an MP4 nor an MP3");
    check(result);
}

void Container::chooseTracks()
{
    // The first track of either kind wins. FFmpeg lists cover art as a video stream, so without
    // the test an MP3 with a cover would seem to have a picture track.
    for (AVStream* each : std::span(format->streams, format->nb_streams)) {
        const AVMediaType type = each->codecpar->codec_type;
        const bool isCoverArt = each->disposition & AV_DISPOSITION_ATTACHED_PIC;
        if (type == AVMEDIA_TYPE_VIDEO && !isCoverArt && !stream(Track::picture))
            lane(Track::picture).stream = each;
        else if (type == AVMEDIA_TYPE_AUDIO && !stream(Track::sound))
            lane(Track::sound).stream = each;
        else
            each->discard = AVDISCARD_ALL;
    }
    if (!stream(Track::picture) && !stream(Track::sound))
        throw std::runtime_error("The medium has neither picture nor sound");
}

/// An MP4 lists where its samples lie, so a file that was cut short gives itself away before it plays.
void Container::requireWhole() const
{
    const auto size = source->size();
    if (!size || std::string_view(format->iformat->name) == "mp3")
        return;
    for (const Lane& each : lanes) {
        const int count = each.stream ? avformat_index_get_entries_count(each.stream) : 0;
        const AVIndexEntry* last = count > 0 ? avformat_index_get_entry(each.stream, count - 1) : nullptr;
        // In a file of 1000 bytes, a last sample of 300 bytes can start at 700 at the latest; one
        // at 800 has lost its tail.
        if (last && last->pos > *size - last->size)
            throw std::runtime_error("The file is cut short");
    }
}

const AVStream& Container::leadingStream() const
{
    return *stream(stream(Track::picture) ? Track::picture : Track::sound);
}

MediaInfo Container::info() const
{
    const AVStream& leading = leadingStream();
    MediaInfo info;
    if (leading.duration > 0)
        info.length = static_cast<double>(leading.duration) * av_q2d(leading.time_base);
    if (stream(Track::picture) && isKnown(leading.avg_frame_rate)) {
        const double rate = av_q2d(leading.avg_frame_rate);
        info.frameRate = static_cast<float>(rate);
        // The half rounds to the nearest frame: 2 s at 29.97 frames a second give 59.94, then
        // 60.44, and so 60 instead of 59. The clamp keeps the value within what the integer can
        // hold.
        info.frameCount = static_cast<std::uint32_t>(std::clamp(info.length * rate + 0.5, 0.0, double{INT32_MAX}));
    }
    return info;
}

double Container::seconds(Track track, std::int64_t timestamp) const
{
    // With a time base of 1/1000 and an origin of 0.5, the timestamp 2500 lies at 2 s.
    return static_cast<double>(timestamp) * av_q2d(stream(track)->time_base) - origin;
}

Ffmpeg::Owned<AVPacket> Container::nextPacket(Track track)
{
    Lane& wanted = lane(track);
    // The wanted lane is empty while this loop runs, so the waiting bytes are all the other
    // track's. An ended lane stays ended until seek(), and readPacket() drops whatever still
    // arrives for it.
    while (wanted.packets.empty() && !wanted.ended)
        wanted.ended = waitingBytes > mostWaitingBytes || !readPacket();
    if (wanted.packets.empty())
        return nullptr;

    auto packet = std::move(wanted.packets.front());
    wanted.packets.pop_front();
    waitingBytes -= weight(*packet);
    return packet;
}

bool Container::readPacket()
{
    auto packet = Ffmpeg::own(av_packet_alloc());
    const int result = av_read_frame(format.get(), packet.get());
    // readBytes() reports an end after a failure too, so the end is real only while no failure is
    // parked; otherwise check() throws it below.
    if (result == AVERROR_EOF && !sourceFailure) {
        requireWhole();
        return false;
    }
    check(result);

    const auto home = std::ranges::find(lanes, format->streams[packet->stream_index], &Lane::stream);
    if (home != lanes.end() && !home->ended) {
        waitingBytes += weight(*packet);
        home->packets.push_back(std::move(packet));
    }
    return true;
}

void Container::seek(double time)
{
    // Packets in the queues belong to the old position, and a track that had ended may have more
    // to give from the new one.
    for (Lane& each : lanes) {
        each.packets.clear();
        each.ended = false;
    }
    waitingBytes = 0;

    const AVStream& leading = leadingStream();
    // With an origin of 0.5 and a time base of 1/1000, a time of 2 s becomes 2500. The clamp keeps
    // huge times within the range of the 64-bit cast.
    const double timestamp = time > 0 ? std::clamp((time + origin) / av_q2d(leading.time_base), -1e18, 1e18) : 0;
    check(av_seek_frame(format.get(), leading.index, static_cast<std::int64_t>(timestamp), AVSEEK_FLAG_BACKWARD));
}

// FFmpeg expects an end to be reported as AVERROR_EOF and not as 0. After a failure the source is
// left alone, and the parked exception waits for check().
int Container::readBytes(std::span<std::uint8_t> into) noexcept
{
    try {
        const size_t count = sourceFailure ? 0 : source->read(offset, into);
        offset += static_cast<std::int64_t>(count);
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    } catch (const std::exception&) {
        sourceFailure = std::current_exception();
        return AVERROR(EIO);
    }
}

std::int64_t Container::seekBytes(std::int64_t to, int whence) noexcept
{
    if (whence == AVSEEK_SIZE)
        return source->size().value_or(AVERROR(ENOSYS));
    if (whence != SEEK_SET || to < 0)
        return AVERROR(EINVAL);
    // Nothing is fetched here; the next readBytes() starts from the new offset.
    return offset = to;
}

// A parked failure is never cleared, so each later check() throws it again, whatever `result`
// says.
int Container::check(int result) const
{
    if (sourceFailure)
        std::rethrow_exception(sourceFailure);
    return Ffmpeg::check(result);
}

} // namespace Kesto::Host
