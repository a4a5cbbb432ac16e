/*
 * Runs a small process flow and the location polling on a booted core, moving time and frames by
 * hand. In the flow, a change of state only queues the dependents, and a later frame runs them.
 * The location test plays the service's part through a fake whose status it sets itself.
 */
#include "flow/ProcessFlow.h"
#include "flow/LocationManager.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using ProcessFlow::State;

// Handed to every node of a run: the steps write their names here, and the branch reads its choice
// from it.
struct Trail : ProcessFlow::Context {
    std::string visited;
    bool goesLeft = false;
};

/// Stays running until the test moves it on.
struct Step : ProcessFlow::Node<Trail> {
    explicit Step(std::string name)
        : name(std::move(name))
    {
    }

    void run() override { context().visited += name; }

    std::string name;
};

struct Flow : ProcessFlow::ProcessFlow<Trail> {
    // The path is start, first, then left or right, and finishing left leads to the failure. Two
    // side steps hang on first, one on its waiting and one on its running.
    Flow()
    {
        startNode.addDependent(first, State::finished);
        first.addDependent(onStart, State::waiting);
        first.addDependent(onProceed, State::running);
        first.addBranch(State::finished, left, right, [](Trail& trail) { return trail.goesLeft; });
        left.addDependent(failure, State::finished);
    }

    Step first{"first "}, onStart{"started "}, onProceed{"proceeded "}, left{"left "}, right{"right "};
    Kesto::ProcessFlow::ExceptionNode<Trail> failure{"No way past {0}", "left"};
};

TEST(ProcessFlow, EachTransitionStartsItsDependentsFromTheQueueOnceARun)
{
    BootedCore harness;
    Trail trail;
    Flow flow;
    flow.start(trail);
    EXPECT_EQ(trail.visited, "");
    // The step is still queued and has not run, so it cannot finish yet.
    EXPECT_THROW(flow.first.finish(), KestoException);
    harness.frames();
    flow.first.proceed();
    // Both changes only queue their dependents, so the trail stays the same until the next frame.
    flow.first.finish();
    EXPECT_EQ(trail.visited, "first started ");
    harness.frames();
    EXPECT_EQ(trail.visited, "first started proceeded right ");
    // The three still running are onStart, onProceed and right, which nothing here finishes.
    EXPECT_EQ(trail.registry.toString(typeid(Trail)), "<Registry (Trail) Waiting: 0, Running: 3, Finished: 3>");
    EXPECT_THROW(flow.first.finish(), KestoException);
    EXPECT_THROW(flow.right.start(), KestoException);

    // Bound to a node of the first run, it must no longer count once the second has started.
    const Completion leftFromTheFirstRun(flow.onProceed, [] {});
    trail.reset();
    trail.visited.clear();
    trail.goesLeft = true;
    flow.start(trail);
    EXPECT_FALSE(leftFromTheFirstRun);
    harness.frames();
    // This time first finishes without proceeding, so onProceed is not visited.
    flow.first.finish();
    harness.frames();
    flow.left.finish();
    harness.frames();
    EXPECT_EQ(trail.visited, "first started left ");
    EXPECT_TRUE(harness.log.contains("No way past left"));
}

TEST(LocationManager, RunsTheServiceOnlyFromOnePollToTheNext)
{
    using Status = LocationService::Status;
    BootedCore harness;
    FakeLocationService& service = harness.device.locationService;
    // Lets time pass, asks for a poll and returns the status that the poll leaves behind.
    const auto pollAfter = [&](double seconds) {
        harness.play(seconds);
        core().locationManager->checkForLocationPoll();
        return service.currentStatus;
    };
    // Without the user's consent the service is not started, however much time has passed.
    EXPECT_EQ(pollAfter(6), Status::stopped);

    service.enabledByUser = true;
    service.fix.latitude = 52;
    EXPECT_EQ(pollAfter(0), Status::initializing);
    EXPECT_EQ(pollAfter(19), Status::initializing);
    // After 25 seconds in all without a fix the attempt is given up; after 19 it was still
    // waiting.
    EXPECT_EQ(pollAfter(6), Status::stopped);
    EXPECT_TRUE(harness.log.contains("Timed out"));

    EXPECT_EQ(pollAfter(6), Status::initializing);
    service.currentStatus = Status::running;
    EXPECT_EQ(pollAfter(4), Status::running);
    // Six seconds after the start the next poll is due, which stores the fix and stops the
    // service. At four seconds it was left running.
    EXPECT_EQ(pollAfter(2), Status::stopped);
    EXPECT_EQ(core().globalState.locationInfo.value(), service.fix);
}

} // namespace
} // namespace Kesto::Testing
