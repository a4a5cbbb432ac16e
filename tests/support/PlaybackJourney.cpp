/*
 * Has ffmpeg make tones and films, routes them on the sample server, and judges playback by what
 * the recorder hears and the screen shows. Both public serving methods end in `serve`, which makes
 * the file and sets its route. Loudness is taken relative to the amplitude that the tones were
 * made with, so the thresholds here are fractions of full volume.
 */
#include "support/PlaybackJourney.h"

#include "kernel/Format.h"
#include "support/MadeMedia.h"

#include <algorithm>

namespace Kesto::Testing {

namespace fs = std::filesystem;

namespace {

constexpr float amplitude = 0.25f;
// Both the stretch that `level` measures and the step that `staysSilent` plays, so that successive
// measurements leave no gap.
constexpr double glance = 0.1;

} // namespace

fs::path PlaybackJourney::serveTone(const std::string& medium, int hertz, int seconds)
{
    return serve(medium, hertz, seconds, "");
}

fs::path PlaybackJourney::serveFilm(const std::string& medium, const std::string& color, int hertz, int seconds)
{
    // Both inputs have to stand before the codec options, which ffmpeg applies to the output that
    // follows them.
    const auto picture = format("-f lavfi -i color={0}:64x32:r=10:d={1} ", color, seconds);
    return serve(medium, hertz, seconds, picture + "-c:v libx264 -c:a aac -movflags +faststart");
}

fs::path PlaybackJourney::serve(const std::string& medium, int hertz, int seconds, const std::string& arguments)
{
    const auto tone =
        format("-f lavfi -i \"aevalsrc={0}*sin(2*PI*{1}*t):c=stereo:s=16000:d={2}\" ", amplitude, hertz, seconds);
    // Only the last part of `medium` names the file, so media that are served together need
    // different file names.
    fs::path file = makeMedium(madeMedia.path / fs::path(medium).filename(), tone + arguments);
    server.route(Sample::Paths::media + medium, {.contentType = "application/octet-stream", .file = file});
    return file;
}

float PlaybackJourney::level(int hertz) const
{
    // A tone that is recorded with an amplitude of 0.125 gives 0.125 / 0.25 = 0.5.
    return sound.tone(hertz, glance) / amplitude;
}

void PlaybackJourney::waitToHear(int hertz, Where where)
{
    waitFor([&] { return level(hertz) > 0.9f; }, where);
}

bool PlaybackJourney::staysSilent(int hertz, double seconds)
{
    // Whole steps only: 0.25 seconds take three of them and play 0.3.
    for (double played = 0; played < seconds; played += glance) {
        play(glance);
        if (level(hertz) > 0.03f)
            return false;
    }
    return true;
}

void PlaybackJourney::waitToSee(Color color, Where where)
{
    const auto isSeen = [&] {
        play(glance);
        return bool(looksLike(pixel({480, 360}), color, 0.06f));
    };
    waitFor(isSeen, where);
}

void PlaybackJourney::watchVideos()
{
    addHandler<Notify::StateChanged>(
        *this, [this](Notify::StateChanged& note) { videoStates.push_back(note.videoState); });
}

int PlaybackJourney::countOf(Notify::VideoState state) const
{
    return int(std::ranges::count(videoStates, state));
}

} // namespace Kesto::Testing
