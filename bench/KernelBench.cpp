/*
 * Checks the cost of three kernel parts: a round of observer changes on an Observable, a log call
 * that should be filtered out, and the time a sleeping worker needs to begin a task. The first two
 * count allocations over repeated runs, and the third measures real time and takes the median.
 */
#include "engine/Math.h"
#include "kernel/KernelContext.h"
#include "kernel/Observable.h"
#include "kernel/VLogger.h"
#include "support/Allocations.h"
#include "support/Figure.h"

#include <algorithm>
#include <future>

namespace Kesto::Bench {

namespace {

double observableAllocations()
{
    const KernelContext context;
    const Owner resident, visitor;
    Observable<Vec3> orientation;
    Vec3 seen;
    orientation.addObserver(resident, [&](Vec3 current) { seen = current; });
    return allocationsPerRun([&] {
        orientation.addObserver(visitor, [] {});
        // The resident observer copies each value into seen, so each write differs from the one
        // before it.
        orientation = seen + 1.0f;
        orientation.removeObserver(visitor);
    });
}

double filteredLogWork()
{
    struct Argument {
        std::string toString() const { return std::to_string(++timesFormatted); }

        // Mutable because toString is const, as is the argument that is logged.
        mutable int timesFormatted = 0;
    };

    const Argument argument;
    const double allocations = allocationsPerRun([&] {
        VLogger::trace(LogCategory::events, "A line too long for a short string: {0} {1:0.00}", argument, 1.5);
    });
    // Added up, so the figure is zero only if the call neither allocated nor formatted.
    return allocations + argument.timesFormatted;
}

double workerPickUpMilliseconds()
{
    using Clock = std::chrono::steady_clock;
    WorkQueue worker("Worker");
    std::vector<double> delays;
    for (int round = 0; round < 301; ++round) {
        // Long enough for the worker to fall asleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Shared with the task, because get() can return while the worker is still inside
        // set_value. The promise must outlive that call.
        const auto started = std::make_shared<std::promise<Clock::time_point>>();
        auto startTime = started->get_future();
        const auto dispatchTime = Clock::now();
        worker.dispatch(worker, [started] { started->set_value(Clock::now()); });
        delays.push_back(std::chrono::duration<double, std::milli>(startTime.get() - dispatchTime).count());
    }
    std::ranges::sort(delays);
    // Of 301 sorted delays this is number 151, with 150 on either side.
    return delays[delays.size() / 2];
}

const Figure observable("Observable: add, write, remove", observableAllocations, "allocations", atMost(0));
const Figure filteredLog("Filtered log call", filteredLogWork, "formats or allocations", atMost(0));
const Figure pickUp("Worker picks work up (median)", workerPickUpMilliseconds, "ms", atMost(1));

} // namespace

} // namespace Kesto::Bench
