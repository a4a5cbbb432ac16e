#pragma once

#include "engine/ports/Media.h"
#include "host/media/ByteSource.h"
#include "host/media/Ffmpeg.h"

#include <array>
#include <deque>
#include <exception>

namespace Kesto::Host {

enum class Track { picture, sound };

/// An MP4 or MP3 taken apart into the packets of its first picture and sound tracks. FFmpeg sees the one byte source
/// and is allowed no other format, protocol or file. Failures throw std::runtime_error.
class Container {
public:
    explicit Container(std::unique_ptr<ByteSource>);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    MediaInfo info() const;
    /// Null when the medium has no such track.
    const AVStream* stream(Track track) const { return lane(track).stream; }
    /// From the start of the medium.
    double seconds(Track, std::int64_t timestamp) const;

    /// Null at the track's end.
    Ffmpeg::Owned<AVPacket> nextPacket(Track);
    /// Goes to the last place at or before `time` from which the medium can be decoded.
    void seek(double time);

private:
    struct Lane {
        AVStream* stream = nullptr;
        /// Read while looking for the other track's.
        std::deque<Ffmpeg::Owned<AVPacket>> packets;
        bool ended = false;
    };

    Lane& lane(Track track) { return lanes[static_cast<size_t>(track)]; }
    const Lane& lane(Track track) const { return lanes[static_cast<size_t>(track)]; }
    const AVStream& leadingStream() const;

    void open();
    void chooseTracks();
    void requireWhole() const;
    bool readPacket();
    int readBytes(std::span<std::uint8_t> into) noexcept;
    std::int64_t seekBytes(std::int64_t to, int whence) noexcept;
    int check(int result) const;

    std::unique_ptr<ByteSource> source;
    std::int64_t offset = 0;
    /// Kept while FFmpeg is on the stack, which no exception may cross.
    std::exception_ptr sourceFailure;
    Ffmpeg::Owned<AVIOContext> io;
    Ffmpeg::Owned<AVFormatContext> format;
    std::array<Lane, 2> lanes;
    std::int64_t waitingBytes = 0;
    double origin = 0;
};

} // namespace Kesto::Host
