/*
 * Sets up a journey through the sample tour with large panoramas and offers ways to play it: a
 * smooth pan frame by frame, or frames at the pace of a 60 Hz screen with each one timed.
 */
#include "support/FullSizeJourney.h"

#include "engine/render/SceneRenderer.h"
#include "support/MadeMedia.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <thread>

namespace Kesto::Bench {

using namespace Testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

FullSizeJourney::FullSizeJourney()
{
    // Static, so the picture is encoded once per process and shared by all journeys. The folder is
    // declared first and so outlives the file's entry.
    static const TemporaryFolder folder;
    static const auto file =
        makeMedium(folder.path / "panorama.jpg", "-f lavfi -i testsrc2=4096x2048,noise=alls=8 -frames:v 1 -q:v 4");
    for (const Sample::Shot* shot : Sample::Shots::panoramas)
        server.route(Sample::Paths::media + shot->picture(4096), {.contentType = "image/jpeg", .file = file});
    engine.renderer().drawsEveryFrame = true;
}

void FullSizeJourney::panningFrame()
{
    if (!panStart) {
        panStart = engine.time.now;
        panCentre = core().globalState.headOffsetRotation.value().y;
    }
    // The sine starts at 0, so the pan begins without a jump from where the view was. Its top
    // speed is 10 * 3 = 30 degrees a second, or 0.5 a frame at 60 frames a second.
    const double yaw = panCentre + 10 * std::sin((engine.time.now - *panStart) * 3);
    core().globalState.headOffsetRotation = Vec3(0, yaw, 0);
    frames();
}

std::vector<double> FullSizeJourney::playPaced(const std::function<void()>& frame, const std::function<bool()>& isOver)
{
    std::vector<double> times;
    while (!isOver()) {
        const auto start = Clock::now();
        frame();
        // Taken before the sleep, so the pause is not part of the frame's time.
        times.push_back(Milliseconds(Clock::now() - start).count());
        // A frame that overruns 16.667 ms is followed by the next at once, and the lost time is
        // not made up, since each deadline counts from its own frame's start.
        std::this_thread::sleep_until(start + 16'667us);
    }
    return times;
}

void FullSizeJourney::playPacedFor(double seconds)
{
    playPaced([this] { frames(); }, [this, end = clock.seconds() + seconds] { return clock.seconds() > end; });
}

} // namespace Kesto::Bench
