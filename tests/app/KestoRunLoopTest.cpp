#include "app/KestoRunLoop.h"

#include "app/CoreWiring.h"
#include "app/TestHarness.h"
#include "bus/Bus.h"
#include "bus/FlowMessages.h"
#include "cache/AssetPath.h"
#include "kernel/Timer.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto {

namespace {

struct RunLoop : testing::Test, Testing::CoreHarness {
    // The handler has to be attached during the boot: when boot() returns, StartExperience may
    // already have been delivered.
    Testing::BootOptions countingStarts()
    {
        return {.adjust = [this](Core&) { addHandler<Notify::StartExperience>(*this, [this] { ++starts; }); }};
    }

    ApplicationRunState runStateAfter(const InputEvent& event)
    {
        display.send(event);
        frames();
        return core().globalState.applicationRunState;
    }

    int starts = 0;
};

using RunLoopThreaded = RunLoop;

auto threadCount()
{
    // Linux keeps one entry in this directory for each thread of the process; the empty braces are
    // the end iterator.
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

} // namespace

TEST_F(RunLoop, StartsTheExperienceOnceWhenTheNetworkStatusIsKnown)
{
    connectivity.setStatus(Connectivity::Status::pendingVerification);
    boot(countingStarts());
    play(1);
    EXPECT_EQ(starts, 0);

    // Being offline is a known status too, so it starts the experience. The later change to a
    // local network must not start it again.
    setNetwork(Reachability::notReachable);
    frames();
    EXPECT_EQ(starts, 1);
    setNetwork(Reachability::localAreaNetwork);
    play(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(RunLoop, AConfigurationThatCannotLoadEndsTheProgram)
{
    engine.resources.setText("Config/Target/Player", "{ not JSON");
    // boot() returns a reference to the core, and here none is left to refer to.
    launch();
    frames(3);
    EXPECT_EQ(Core::instance(), nullptr);
    EXPECT_EQ(engine.exitStatus(), EXIT_FAILURE);
    EXPECT_TRUE(log.contains("Error loading Config/Target/Player: "));
}

TEST_F(RunLoop, FocusAndPauseSetTheRunStateOnEveryDevice)
{
    using enum ApplicationRunState;
    for (const auto kind : {DeviceKind::android, DeviceKind::iOS, DeviceKind::editorMac}) {
        device.facts.kind = kind;
        EXPECT_EQ(boot().globalState.applicationRunState.value(), foreground);
        // Losing focus while staying in view changes nothing. A pause outranks a loss of focus,
        // and its end leads to foreground even though the last focus event was a loss.
        EXPECT_EQ(runStateAfter(FocusEvent{.hasFocus = false, .staysInView = true}), foreground);
        EXPECT_EQ(runStateAfter(FocusEvent{false}), background);
        EXPECT_EQ(runStateAfter(PauseEvent{true}), paused);
        EXPECT_EQ(runStateAfter(FocusEvent{false}), paused);
        EXPECT_EQ(runStateAfter(PauseEvent{false}), foreground);
        shutDown();
    }
}

TEST_F(RunLoop, TheTestLoopRunsTheSelfTestOnACoreBootedByHand)
{
    AssetPath::assetStorageRoot = storageRoot();
    Core::boot(wireCore);
    root().addChild("Test Loop").add<TestGameLoop>();
    frames();
    EXPECT_EQ(log.count("VLogger setting Level: Info -> Trace"), 1);
}

TEST_F(RunLoopThreaded, AHundredBootsLeaveNothingBehind)
{
    boot();
    shutDown();
    // Measured after one full round, so that whatever a first boot sets up once for the process is
    // not counted as left behind.
    const auto threadsBefore = threadCount();
    const auto nodesBefore = root().children().size();

    for (int round = 1; round <= 100; ++round) {
        device.facts.kind = round % 2 ? DeviceKind::android : DeviceKind::editorMac;
        Core& running = boot(countingStarts());
        // Each boot adds its own handler. One that survived its core would count along and push
        // the number past the round.
        ASSERT_EQ(starts, round);

        // Each core ends with work under way everywhere.
        Timer timer;
        timer.init("Left running", 60, 1, {}).start();
        // Copies go into a pool task, the main queue task it dispatches and a network observer. A
        // use count of 1 after the shutdown proves that all of them were destroyed, whether or not
        // they had run.
        const auto held = std::make_shared<int>();
        running.workPool.dispatch(running.workPool, [held] { core().mainQueue.dispatch(core(), [held] {}); });
        running.networkStatus.addObserver(*this, [held] {});
        shutDown();
        ASSERT_EQ(held.use_count(), 1);
    }
    EXPECT_EQ(root().children().size(), nodesBefore);
    // The system lists a thread for a moment after it was joined.
    EXPECT_TRUE(waitUntil([&] { return threadCount() <= threadsBefore; }));
}

} // namespace Kesto
