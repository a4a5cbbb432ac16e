/*
 * Checks timers, frame listeners and the stopwatch against a clock that the test moves by hand.
 * play() alternates a frame of the harness with an update of the context, and timers fire during
 * those updates. The timers follow scaled time, while the stopwatch follows the real clock.
 */
#include "kernel/Timer.h"

#include "kernel/KernelContext.h"
#include "kernel/Stopwatch.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto {

namespace {

struct TimerTest : testing::Test {
    // Plays whole frames, so the time played may exceed the request by part of a frame.
    void play(double seconds)
    {
        for (double played = 0; played < seconds; played += Testing::Harness::frameSeconds) {
            harness.frames();
            context.update();
        }
    }

    // Sets up the one shared timer afresh, while firings keeps its total across calls.
    Timer& counting(float delay, int repeatCount)
    {
        return timer.init("Counting", delay, repeatCount, [this](Timer&) { ++firings; });
    }

    Testing::Harness harness;
    KernelContext context;
    Timer timer;
    int firings = 0;
};

struct Listener : Owner, IUpdatable {
    void update() override { ++updates; }

    int updates = 0;
};

} // namespace

TEST_F(TimerTest, FiresAsOftenAsAskedInScaledTime)
{
    counting(1, 3).start();
    play(0.95);
    EXPECT_EQ(firings, 0);
    // At scale 0 the timer stands still: the 0.95 seconds from before are kept, and 0.1 more
    // completes the first second.
    harness.engine.time.scale = 0;
    play(2);
    EXPECT_EQ(firings, 0);
    harness.engine.time.scale = 1;
    play(0.1);
    EXPECT_EQ(firings, 1);
    play(5);
    EXPECT_EQ(firings, 3);
    EXPECT_FALSE(timer.isRunning);

    // A repeat count of 0 still fires once, which takes the total from 3 to 4.
    counting(1, 0).reset();
    play(5);
    EXPECT_EQ(firings, 4);
}

TEST_F(TimerTest, FiresWhenStoppedAndStartedWithinOneFrame)
{
    counting(1, Timer::forever).start();
    play(0.5);
    // No update falls between the two calls, so the timer must still be listed afterwards. The
    // next 2.2 seconds hold two full periods.
    timer.stop().start();
    play(2.2);
    EXPECT_EQ(firings, 2);
    timer.stop();
    play(2);
    EXPECT_EQ(firings, 2);
}

TEST_F(TimerTest, MayBeDestroyedAtAnyMoment)
{
    // The temporary dies at the end of this statement, before any update, so it adds nothing to
    // firings.
    Timer().init("Never listed", 0, 1, [this](Timer&) { ++firings; }).start();
    auto doomed = std::make_unique<Timer>();
    doomed->init("Ends itself", 0, Timer::forever, [&](Timer&) {
        // The timer destroys itself inside its own action, which still needs its captures for the
        // next line.
        doomed.reset();
        ++firings;
    });
    doomed->start();
    play(1);
    EXPECT_EQ(firings, 1);
}

TEST_F(TimerTest, AFrameListenerIsListedOnceAndTheLastCallWins)
{
    Listener listener;
    context.addFrameUpdateListener(listener, listener);
    context.addFrameUpdateListener(listener, listener);
    context.update();
    EXPECT_EQ(listener.updates, 1);

    context.addFrameUpdateListener(listener, listener);
    // Both calls come before the next update, and the later one decides, so the count stays at 1.
    context.removeFrameUpdateListener(listener);
    context.update();
    EXPECT_EQ(listener.updates, 1);
}

TEST_F(TimerTest, AStopwatchKeepsRealTime)
{
    harness.engine.time.scale = 0;
    Stopwatch first;
    harness.clock.advance(2.5);
    // The other watch started 2.5 seconds later, so the difference of the start times is negative.
    EXPECT_FLOAT_EQ(first.deltaStartTime(Stopwatch()), -2.5f);
    EXPECT_EQ(first.lapTime(), "2500.00 ms");
    // Reading the lap time restarted the watch.
    EXPECT_EQ(first.elapsedSeconds(), 0);
}

} // namespace Kesto
