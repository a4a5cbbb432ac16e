/*
 * Plays a clip through one media stream and derives the left and right gain from the volume and
 * the node's direction. Calls and frames alike pass through steer, so a changed volume, loop or
 * place reaches a playing stream with the next update.
 */
#include "engine/media/AudioSource.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ports/Media.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

/// The far ear always hears a little.
constexpr float widestPan = 0.9f;

/// From -1 on the viewer's left to 1 on the right.
float sideOf(Vec3 worldPoint)
{
    const Camera* camera = Camera::main();
    return normalized(camera ? camera->viewpoint().toViewSpace(worldPoint) : worldPoint).x;
}

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::play()
{
    // A paused stream is still there and goes on from its place; only stop makes the next play
    // open a new one.
    if (!stream && clip && isLive())
        stream = engine().ports.media->open(*clip);
    playing = stream != nullptr;
    steer();
}

void AudioSource::pause()
{
    playing = false;
    steer();
}

void AudioSource::stop()
{
    playing = false;
    stream.reset();
}

StereoGain AudioSource::gain() const
{
    const float level = isLive() && volume > 0 ? std::min(volume, 1.0f) : 0;
    const float pan = isSpatial ? widestPan * sideOf(node().worldPosition()) : 0;
    // The nearer ear keeps the full level: a pan of 0.9 gives about 0.32 on the left and 1 on the
    // right.
    return {level * std::sqrt(std::min(1 - pan, 1.0f)), level * std::sqrt(std::min(1 + pan, 1.0f))};
}

void AudioSource::update()
{
    if (!playing)
        return;
    steer();
    const auto report = stream->poll();
    if (!report.error.empty())
        writeLog("The sound of \"" + node().name + "\" broke off: " + report.error);
    if (report.hasEnded || !report.error.empty())
        stop();
}

void AudioSource::steer()
{
    if (stream)
        stream->steer({playing, gain(), loop});
}

} // namespace Kesto
