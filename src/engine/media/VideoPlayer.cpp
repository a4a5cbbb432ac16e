/*
 * Drives one media stream from requests to play, pause and seek, and carries its pictures to a
 * texture. The requests mostly set flags and the place; update opens a stream when one is needed,
 * takes its report, presents the picture, handles the end, steers, and lets an idle stream go.
 * Listeners run in the midst of this and may stop or seek, so what follows an event checks that it
 * still applies.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/media/AudioSource.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

/// Long enough for a scrub, which pauses, seeks and plays, to keep its decoder.
constexpr float secondsBeforeRest = 1;
constexpr double sameInstant = 0.001;

std::uint32_t frameNumber(double time, const MediaInfo& medium)
{
    // Raising a count of 0 to 1 keeps the unsigned subtraction from wrapping. With 100 frames at
    // 25 a second, 4 seconds rounds to 100 and is clamped to 99.
    const double last = std::max<std::uint32_t>(medium.frameCount, 1) - 1;
    return static_cast<std::uint32_t>(std::clamp(std::round(time * medium.frameRate), 0.0, last));
}

} // namespace

void VideoPlayer::setUrl(std::string url)
{
    stop();
    address = std::move(url);
}

void VideoPlayer::play()
{
    setEnabled(true);
    if (atEnd)
        setTime(0);
    playing = true;
    steer();
}

void VideoPlayer::pause()
{
    playing = false;
    steer();
    // A video that is paused before it has shown anything must not appear afterwards.
    if (!picture)
        release();
}

void VideoPlayer::stop()
{
    release();
    // Only lets go of the texture: a material that shows it keeps the last picture, and the next
    // start makes a new one.
    materialTexture.reset();
    medium = {};
    place = 0;
    playing = prepared = atEnd = false;
    ++jumps;
}

void VideoPlayer::setTime(double time)
{
    // Written so that NaN becomes 0 too.
    time = time > 0 ? time : 0;
    if (medium.length > 0)
        time = std::min(time, medium.length);
    if (std::abs(time - place) < sameInstant && !atEnd)
        return;

    place = time;
    atEnd = false;
    // Before preparation the place alone is enough, since update seeks there on opening.
    // Afterwards this flag makes even a paused player open a stream for the new picture.
    seeking = prepared;
    ++jumps;
    if (stream)
        stream->seek(place);
}

void VideoPlayer::setFrame(std::uint32_t frame)
{
    setTime(medium.frameRate > 0 ? frame / double{medium.frameRate} : 0);
}

void VideoPlayer::update()
{
    if (!stream && (playing || seeking)) {
        stream = engine().ports.media->open(address);
        stream->seek(place);
    }
    if (!stream)
        return;

    const bool hasEnded = take(stream->poll());
    // Comes before reachEnd, whose listeners may stop the player and so drop the last picture.
    present();
    if (hasEnded && playing)
        reachEnd();
    steer();
    restWhenIdle();
}

/// Raises the events of a report up to its frame, and says whether the medium's end follows.
bool VideoPlayer::take(MediaStream::Report report)
{
    if (!report.error.empty()) {
        stop();
        errorReceived.emit(report.error);
        return false;
    }
    place = report.time;
    seeking = report.isSeeking;

    // Both tests are needed: a pause before the first picture drops the stream without counting as
    // a jump.
    const auto isCurrent = [this, before = jumps] { return stream && jumps == before; };
    // A stream reopened after a rest may report its info again; prepared is still set then, so the
    // event is not repeated.
    if (report.info && !std::exchange(prepared, true)) {
        medium = *report.info;
        prepareCompleted.emit();
    }
    if (report.frame && isCurrent()) {
        picture = std::move(report.frame->pixels);
        // Makes present upload again, even into the same texture.
        pictureShownIn.reset();
        frameReady.emit(frameNumber(report.frame->time, medium));
    }
    return report.hasEnded && isCurrent();
}

void VideoPlayer::reachEnd()
{
    atEnd = true;
    playing = isLooping;
    // Done before the event, so that a listener's own stop or seek has the last word.
    if (isLooping)
        setTime(0);
    loopPointReached.emit();
}

void VideoPlayer::steer()
{
    // Nothing is heard before the listeners of prepareCompleted have had their say about where to start.
    if (stream)
        stream->steer({playing && prepared, audioSource ? audioSource->gain() : StereoGain{0, 0}});
}

void VideoPlayer::present()
{
    if (!picture)
        return;
    auto texture = output == Output::renderTexture ? targetTexture : nullptr;
    if (output == Output::material && targetRenderer) {
        if (!materialTexture)
            materialTexture = Texture::make();
        texture = targetRenderer->material.mainTexture = materialTexture;
    }
    if (texture && texture != pictureShownIn.lock()) {
        texture->update(*picture);
        pictureShownIn = texture;
    }
}

void VideoPlayer::restWhenIdle()
{
    idleSeconds = playing || seeking ? 0 : idleSeconds + engine().time.realDelta;
    if (idleSeconds >= secondsBeforeRest)
        release();
}

void VideoPlayer::release()
{
    stream.reset();
    picture.reset();
    seeking = false;
    idleSeconds = 0;
}

} // namespace Kesto
