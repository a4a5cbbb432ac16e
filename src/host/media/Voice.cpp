#include "host/media/Voice.h"

#include "host/media/MediaDecoder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kesto::Host {

namespace {

constexpr size_t mostPictures = 5;
constexpr std::int64_t soundLead = toSamples(0.5);
/// A stream that ran dry goes on only with this much in hand, so that a slow network pauses it and does not chop it.
constexpr std::int64_t resumeLead = toSamples(0.4);
/// How far sound may run ahead of a decoder that is late with its pictures, before it waits.
constexpr std::int64_t pictureSlack = toSamples(0.2);
/// Covers the rounding between frame numbers, time stamps and samples.
constexpr std::int64_t tolerance = toSamples(0.001);
/// In lockstep, a decoder that has been silent for this long is waiting for the network, and time goes on without it.
constexpr std::chrono::seconds patience(2);

/// Calls `work` with the lock released.
auto unlocked(std::unique_lock<std::mutex>& lock, auto work)
{
    lock.unlock();
    struct Relock {
        std::unique_lock<std::mutex>& lock;
        ~Relock() { lock.lock(); }
    } relock{lock};
    return work();
}

} // namespace

void Voice::steer(const MediaStream::Controls& wanted)
{
    Lock lock(mutex);
    if (!controls.playing)
        mixedGain = wanted.gain;
    if (wanted.loopSound != controls.loopSound)
        changed.notify_all();
    controls = wanted;
}

void Voice::seek(double time)
{
    Lock lock(mutex);
    const std::int64_t target = std::max<std::int64_t>(toSamples(time), 0);
    if (target == position && awaitsFirstPicture)
        return;
    position = target;
    seekPending = awaitsFirstPicture = isStarved = true;
    pictures.clear();
    sounds.clear();
    pictureProgress = soundProgress = {};
    loopStart = 0;
    lastActivity = std::chrono::steady_clock::now();
    changed.notify_all();
}

MediaStream::Report Voice::poll()
{
    Lock lock(mutex);
    auto frame = takeFrame();
    return {opened, failure, toSeconds(position), isFinding(), std::move(frame), isOver() && pictures.empty()};
}

std::optional<VideoFrame> Voice::takeFrame()
{
    if (isFinding())
        return std::nullopt;

    std::optional<VideoFrame> frame;
    while (!pictures.empty() && (isDue(pictures.front()) || (awaitsFirstPicture && !frame))) {
        frame = std::move(pictures.front());
        pictures.pop_front();
    }
    awaitsFirstPicture = false;
    if (frame)
        changed.notify_all();
    return frame;
}

void Voice::fill(MediaDecoder& decoder, std::stop_token stop)
{
    Lock lock(mutex);
    opened = decoder.info();
    const auto wantsRewind = [&] {
        return controls.loopSound && !decoder.has(Track::picture) && soundProgress.ended
            && soundProgress.until > loopStart;
    };
    const auto hasWork = [&] { return seekPending || wantsPicture() || wantsSound() || wantsRewind(); };

    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        if (std::exchange(seekPending, false))
            unlocked(lock, [&decoder, time = toSeconds(position)] { decoder.seek(time); });
        else if (wantsRewind())
            rewindSound(decoder, lock);
        else if (wantsPicture() && (!wantsSound() || pictureProgress.until <= soundProgress.until))
            decodePicture(decoder, lock);
        else
            decodeSound(decoder, lock);
        lastActivity = std::chrono::steady_clock::now();
        changed.notify_all();
    }
}

void Voice::fail(std::string reason)
{
    Lock lock(mutex);
    failure = std::move(reason);
    changed.notify_all();
}

bool Voice::wantsPicture() const
{
    // A full queue still has room when its first picture has been overtaken by the second.
    return !pictureProgress.ended && (pictures.size() < mostPictures || isDue(pictures[1]));
}

bool Voice::wantsSound() const
{
    return !soundProgress.covers(position + soundLead);
}

void Voice::decodePicture(MediaDecoder& decoder, Lock& lock)
{
    auto picture = unlocked(lock, [&] { return decoder.nextPicture(); });
    if (seekPending)
        return;
    if (!picture) {
        pictureProgress.ended = true;
        return;
    }
    const double duration = opened->frameRate > 0 ? 1.0 / opened->frameRate : 0;
    // The furthest, or a damaged time stamp would leave a picture waiting beyond the end.
    pictureProgress.until = std::max(pictureProgress.until, toSamples(picture->time + duration));
    if (pictures.size() >= mostPictures)
        pictures.pop_front();
    pictures.push_back(std::move(*picture));
}

void Voice::decodeSound(MediaDecoder& decoder, Lock& lock)
{
    auto chunk = unlocked(lock, [&] { return decoder.nextSound(); });
    if (seekPending)
        return;
    if (!chunk) {
        soundProgress.ended = true;
        return;
    }
    // Time stamps that go backwards must not let the queue grow.
    chunk->start += loopStart;
    if (!sounds.empty())
        chunk->start = std::max(chunk->start, sounds.back().end());
    soundProgress.until = chunk->end();
    if (chunk->end() > position)
        sounds.push_back(std::move(*chunk));
}

void Voice::rewindSound(MediaDecoder& decoder, Lock& lock)
{
    loopStart = soundProgress.until;
    soundProgress.ended = false;
    unlocked(lock, [&] { decoder.seek(0); });
}

bool Voice::isDue(const VideoFrame& picture) const
{
    return toSamples(picture.time) <= position + tolerance;
}

bool Voice::isOver() const
{
    return pictureProgress.ended && soundProgress.ended
        && position >= std::max(pictureProgress.until, soundProgress.until);
}

bool Voice::isFinding() const
{
    return awaitsFirstPicture && !pictureProgress.covers(position + tolerance);
}

bool Voice::canMix(std::int64_t count, Pacing pacing) const
{
    if (isFinding() || !soundProgress.covers(position + (isStarved ? resumeLead : count)))
        return false;
    const std::int64_t slack = pacing == Pacing::realTime && !isStarved ? pictureSlack : 0;
    return pictureProgress.covers(position + count + tolerance - slack) || !wantsPicture();
}

void Voice::awaitDecoder(std::int64_t count, Lock& lock)
{
    while (failure.empty() && !canMix(count, Pacing::lockstep)) {
        const auto deadline = lastActivity + patience;
        if (changed.wait_until(lock, deadline) == std::cv_status::timeout && lastActivity + patience == deadline)
            return;
    }
}

void Voice::mixInto(std::span<Sample> output, Pacing pacing)
{
    Lock lock(mutex);
    if (pacing == Pacing::lockstep)
        awaitDecoder(std::ssize(output), lock);
    if (!controls.playing || !failure.empty() || isOver())
        return;
    isStarved = !canMix(std::ssize(output), pacing);
    if (isStarved)
        return;

    addSound(output);
    position += std::ssize(output);
    while (!sounds.empty() && sounds.front().end() <= position)
        sounds.pop_front();
    lastActivity = std::chrono::steady_clock::now();
    if (wantsPicture() || wantsSound())
        changed.notify_all();
}

/// The gain glides to its new value across the stretch, since a step would click.
void Voice::addSound(std::span<Sample> output)
{
    const StereoGain from = std::exchange(mixedGain, controls.gain);
    const std::int64_t end = position + std::ssize(output);
    for (const SoundChunk& chunk : sounds) {
        for (auto place = std::max(chunk.start, position); place < std::min(chunk.end(), end); ++place) {
            const Sample& in = chunk.samples[static_cast<size_t>(place - chunk.start)];
            Sample& out = output[static_cast<size_t>(place - position)];
            const float glide = static_cast<float>(place - position) / static_cast<float>(output.size());
            out.left += in.left * std::lerp(from.left, mixedGain.left, glide);
            out.right += in.right * std::lerp(from.right, mixedGain.right, glide);
        }
    }
}

} // namespace Kesto::Host
