/*
 * Measures the app on a whole tour: panning, the worst frame of a stop change, heap growth over
 * many changes, and the load and memory of the running program. The first three drive a
 * FullSizeJourney inside this process. The last two use ProgramAtRest, which starts the program as
 * a process of its own, walks it to a stop and reads the system's counters for it.
 */
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "engine/Files.h"
#include "engine/render/SceneRenderer.h"
#include "kernel/Format.h"
#include "support/Figure.h"
#include "support/FullSizeJourney.h"
#include "support/TourInAWindow.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <malloc.h>
#include <thread>

namespace Kesto::Bench {

namespace {

using namespace Testing;
using namespace std::chrono_literals;

void panningWithTheDisplay(benchmark::State& state)
{
    FullSizeJourney journey;
    journey.startAt(Tour::cherryWalk);
    journey.playPacedFor(1);
    for (auto _ : state)
        journey.panningFrame();
    // Frames without the display would measure something else, so the result is rejected if it
    // went away on the way.
    if (!journey.canTap("Next"))
        state.SkipWithError("The display had gone");
}

/// From the first stop of a run, step by step and by a jump.
double longestFrameOfAStopChange()
{
    FullSizeJourney journey;
    journey.startAt(Tour::greatCourt);
    journey.playPacedFor(2);
    int count = 0;
    auto panning = journey.playPaced([&] { journey.panningFrame(); }, [&] { return ++count > 60; });
    // Sorted for the median at the end, the usual frame that the longest one is compared with.
    std::ranges::sort(panning);

    double longest = 0;
    for (const int stop : {Tour::fountain, Tour::readingRoom, Tour::cherryWalk, Tour::greatCourt, Tour::fountain}) {
        compose<Notify::FadeCamera>(1.0f, Cadence::normal)
            .append<Notify::NavigateToScene>(Notify::NavigateToScene::Mode::byId, stop)
            .post();
        // The change is over when the new stop is current and nothing covers the view any more.
        // Both are needed, as either can come first.
        const auto arrival = journey.playPaced(
            [&] { journey.frames(); }, [&] { return journey.stopId() == stop && !journey.isCovered(); });
        // The neighbours' panoramas come after the arrival, and they are part of the change too.
        const auto settling = journey.playPaced([&] { journey.frames(); },
            [&, end = journey.clock.seconds() + 1] { return journey.clock.seconds() > end; });
        longest = std::max({longest, std::ranges::max(arrival), std::ranges::max(settling)});
    }
    // With a longest frame of 14 ms and a median panning frame of 4 ms, the result is 10.
    return longest - panning[panning.size() / 2];
}

double heapInUse()
{
    const auto heap = mallinfo2();
    // uordblks leaves out the blocks that malloc maps separately, as it does with large ones, so
    // hblkhd is added.
    return double(heap.uordblks + heap.hblkhd);
}

double memoryGrowth()
{
    const double before = heapInUse();
    FullSizeJourney journey;
    journey.startAt(Tour::fountain);
    journey.engine.renderer().drawsEveryFrame = false;
    const auto heapAfter = [&](int changes) {
        // The round ends at the fountain, where the journey starts. Both 10 and 190 changes are
        // whole rounds of 5, so the two readings are taken at the same stop.
        constexpr int round[] = {
            Tour::readingRoom, Tour::cherryWalk, Tour::greatCourt, Tour::readingRoom, Tour::fountain};
        for (int change = 0; change < changes; ++change) {
            journey.goToStop(round[change % std::size(round)]);
            journey.engine.renderer().drawIfChanged();
        }
        journey.playPacedFor(2);
        return heapInUse() - before;
    };
    const double early = heapAfter(10);
    // The second call continues from the first, which makes 200 changes in all. Growth from 50 MB
    // to 52 MB gives 4.
    return 100 * (heapAfter(190) / early - 1);
}

/// The real program, walked from one stop to another, and left there until the narration has ended.
class ProgramAtRest {
public:
    ProgramAtRest(int firstStop, int lastStop)
    {
        // A run inside this process finds where Next is on the screen, so that the real window can
        // be clicked there. The app is shut down afterwards, but its server goes on to serve the
        // program.
        rehearsal.startAt(firstStop);
        const Vec2 next = rehearsal.waitToReach("Next");
        rehearsal.shutDown();
        tour.emplace(
            rehearsal.server, rehearsal.server.writeDeployment(Sample::Deployment::standalone, [&](auto& settings) {
                settings["deployment"].update({{"locationId", Tour::oldCampus}, {"stopId", firstStop}});
            }));
        // Ids are counted up by one, so each click on Next must lead to the next higher id. The
        // awaited text counts from the great court as 0. With equal first and last stops nothing
        // is clicked.
        for (int stop = firstStop; stop <= lastStop; ++stop) {
            if (!tour->program.waitFor(format("complete to: <PanoramaController [{0}]", stop - Tour::greatCourt)))
                throw std::runtime_error("The program did not reach its stop");
            std::this_thread::sleep_for(stop < lastStop ? 3s : 10s);
            if (stop < lastStop)
                tour->click(next);
        }
    }

    double processorSeconds() const
    {
        clockid_t processClock{};
        timespec used{};
        // This clock adds up the processor time of all the process's threads, so it can run faster
        // than real time.
        clock_getcpuclockid(tour->program.id(), &processClock);
        clock_gettime(processClock, &used);
        return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
    }

    double proportionalMebibytes() const
    {
        std::ifstream totals(format("/proc/{0}/smaps_rollup", tour->program.id()));
        // Skips to the word that equals "Pss:", whose number follows in kB. If the file cannot be
        // read or has no such word, the stream has failed and the result stays NaN.
        for (std::string word; totals >> word && word != "Pss:";) {}
        double kibibytes = NAN;
        totals >> kibibytes;
        return kibibytes / 1024;
    }

private:
    FullSizeJourney rehearsal;
    // Optional because it can be built only after the rehearsal has found the button. Declared
    // after the rehearsal, it is destroyed before the server it uses.
    std::optional<TourInAWindow> tour;
};

double stillViewLoad()
{
    constexpr auto span = 5s;
    const ProgramAtRest program(Tour::cherryWalk, Tour::cherryWalk);
    const double before = program.processorSeconds();
    std::this_thread::sleep_for(span);
    // Processor time over elapsed time: 0.1 s used in 5 s is 2 % of a core.
    return 100 * (program.processorSeconds() - before) / span.count();
}

double memoryWithThreePanoramas()
{
    // The temporary lives to the end of the statement, so the program is still running when its
    // memory is read.
    return ProgramAtRest(Tour::greatCourt, Tour::readingRoom).proportionalMebibytes();
}

const Figure panning("Stage: panning frame with the display", panningWithTheDisplay, bareSphere(), atMost(2));
const Figure change(
    "Stage: longest frame of a stop change", longestFrameOfAStopChange, "ms over a panning frame", atMost(16));
const Figure growth("Stage: memory from 10 to 200 stop changes", memoryGrowth, "% more", atMost(5));
const Figure still("Stage: still view", stillViewLoad, "% of a core", atMost(3));
const Figure memory("Stage: the program with three panoramas", memoryWithThreePanoramas, "MiB (PSS)", atMost(300));

} // namespace

} // namespace Kesto::Bench
