/*
 * Ties FFmpeg's C objects to unique_ptr and turns its failures into C++ exceptions. A fresh
 * pointer goes through own(), where null means that memory ran out, and a returned code goes
 * through check(). Codes of zero or more pass through check() unchanged, so a call that returns a
 * count can be wrapped in place.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <new>
#include <stdexcept>

/// FFmpeg's objects with owners, and its error codes as exceptions.
namespace Kesto::Host::Ffmpeg {

struct Deleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVIOContext* io) const
    {
        // Freeing the context leaves its buffer behind. The pointer is taken from the context
        // because FFmpeg may have replaced the buffer it was given.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

template<typename Object>
using Owned = std::unique_ptr<Object, Deleter>;

template<typename Object>
Owned<Object> own(Object* object)
{
    if (!object)
        throw std::bad_alloc();
    return Owned<Object>(object);
}

inline int check(int result)
{
    if (result >= 0)
        return result;
    char text[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(result, text, sizeof text);
    throw std::runtime_error(text);
}

} // namespace Kesto::Host::Ffmpeg
