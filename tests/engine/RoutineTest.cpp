/*
 * Pins down the frame in which a waiting coroutine resumes and the ways in which one may end.
 * Small coroutines record their progress through pointers into the test, and the harness advances
 * the frames, so the tests depend on no real clock.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

// The waits are taken by value because a coroutine keeps its parameters across suspensions, where
// a reference to the caller's temporary would dangle. Each wait is created only when it is
// reached, so its time counts from there.
Routine stepThrough(std::vector<Wait (*)()> waits, std::vector<std::uint64_t>* frames)
{
    for (const auto wait : waits) {
        co_await wait();
        frames->push_back(engine().time.frame);
    }
}

Routine countFrames(int* count, std::function<void()> eachFrame)
{
    for (;;) {
        co_await nextFrame();
        ++*count;
        eachFrame();
    }
}

Routine waitFor(Wait wait, bool* isOver)
{
    co_await wait;
    *isOver = true;
}

TEST(Routine, EachWaitEndsInItsFrame)
{
    Harness harness;
    std::vector<std::uint64_t> frames;
    const auto tenth = [] { return seconds(0.09f); };
    const RoutineHandle routine =
        startRoutine(harness, stepThrough({nextFrame, endOfFrame, endOfFrame, nextFrame, tenth}, &frames));
    bool followed = false;
    startRoutine(harness, waitFor(endOf(routine), &followed));

    harness.frames(8);
    EXPECT_FALSE(followed);
    harness.frames();

    // The first end of frame falls in the frame already running, the second in the next. From
    // frame 3, 0.09 seconds take six frames of a sixtieth, as five last only 0.083.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 1, 2, 3, 9}));
    EXPECT_TRUE(followed);
}

TEST(Routine, OnlyRealWaitsEndWhileTimeStandsStill)
{
    Harness harness;
    bool scaled = false;
    bool real = false;
    startRoutine(harness, waitFor(seconds(1), &scaled));
    startRoutine(harness, waitFor(realSeconds(1), &real));
    harness.engine.time.scale = 0;

    harness.play(2);

    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

TEST(Routine, ItCanEndItselfInAnyWay)
{
    Harness harness;
    RoutineHandle handle;
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.destroy(); },
        [](Node& node) { node.setActive(false); },
        [&](Node&) { handle.stop(); },
        [](Node&) { throw std::runtime_error("broken"); },
    };
    for (const auto& end : endings) {
        Node& node = harness.root().addChild("Node");
        int count = 0;
        // The callback first runs after a frame has passed, by which time the handle is assigned.
        // It refers to locals of this round, so the routine must be over before the round ends.
        handle = node.add<Component>().startRoutine(countFrames(&count, [&] { end(node); }));
        harness.frames(3);
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(handle.isRunning());
    }
    EXPECT_EQ(harness.takeExceptions(), std::vector<std::string>{"broken"});
}

} // namespace
} // namespace Kesto::Testing
