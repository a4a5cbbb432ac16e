/*
 * Checks the work queues: the main one, which runs its work when update() is called, and workers
 * that run theirs on their own threads. Units carry an owner and are skipped once it is gone. The
 * tests cover the order of work, waking and stopping, failures, the choice of a queue in the pool,
 * and a load from many threads. Latches, not pauses, make the threads meet.
 */
#include "kernel/WorkQueue.h"

#include "kernel/KernelContext.h"
#include "kernel/WorkPool.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <latch>

namespace Kesto {

namespace {

// Long enough that a worker can only pass the test by being woken for its work.
constexpr std::chrono::hours neverByItself{1};

struct WorkQueueThreaded : testing::Test, Owner {
    WorkUnit noting(char name)
    {
        return {*this, [this, name] { calls += name; }};
    }

    WorkUnit failing()
    {
        return {*this, [] { throw std::runtime_error("broken"); }};
    }

    Testing::CapturedLog log;
    KernelContext context;
    WorkQueue& mainQueue = context.mainQueue;
    std::string calls;
};

} // namespace

TEST_F(WorkQueueThreaded, ADrainRunsHooksThenPriorityThenNormalWork)
{
    mainQueue.addBeforeUpdate(*this, noting('h'));
    // Work added during a drain is treated by kind: the normal unit "m" still runs in this update,
    // after "n", while the priority unit "q" waits for the next one.
    mainQueue.dispatch(*this, [this] {
        mainQueue.dispatchPriority(noting('q'));
        mainQueue.dispatch(noting('m'));
    });
    mainQueue.dispatch(noting('n'));
    mainQueue.dispatch({});
    // The temporary owner is dead before the update, so "x" never runs.
    mainQueue.dispatch(Owner(), noting('x'));
    mainQueue.dispatchPriority(noting('p'));

    mainQueue.update();
    EXPECT_EQ(calls, "hpnm");
    EXPECT_EQ(mainQueue.toString(), "<Work Queue (Main Thread): normalCount = 0, priorityCount = 1>");
    mainQueue.update();
    EXPECT_EQ(calls, "hpnmhq");
}

TEST_F(WorkQueueThreaded, AWorkerWakesForWorkAndFinishesItBeforeItStops)
{
    WorkQueue worker("Worker", neverByItself);
    for (int round = 0; round < 100; ++round) {
        // Shared with the unit, because wait() may return while the worker is still inside
        // count_down().
        const auto done = std::make_shared<std::latch>(1);
        worker.dispatch(*this, [done] { done->count_down(); });
        done->wait();
    }

    worker.update();
    EXPECT_TRUE(log.contains("Invalid attempt to call Update() on work queue: <Work Queue (Worker)"));
    worker.dispatch(noting('a'));
    // Returns after the waiting "a" has run, so calls can be read here without a lock; "b" comes
    // too late and is not kept.
    worker.stop();
    worker.dispatch(noting('b'));
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(worker.count(), 0u);
}

TEST_F(WorkQueueThreaded, HooksRunWithoutWorkOnceAWaitPeriod)
{
    std::latch passes(3);
    WorkQueue worker("Worker", std::chrono::milliseconds(1));
    worker.addBeforeUpdate(*this, [&] {
        // The hook may run again after the third pass, and counting a latch below zero is
        // undefined.
        if (!passes.try_wait())
            passes.count_down();
    });
    passes.wait();
}

TEST_F(WorkQueueThreaded, AFailureIsLoggedOrRaisedOnTheMainThread)
{
    const auto failOnAWorker = [this] {
        // The queue is destroyed at the end of the lambda and finishes its work first, so "w" runs
        // despite the failure before it.
        WorkQueue worker("Worker");
        worker.dispatch(failing());
        worker.dispatch(noting('w'));
    };

    failOnAWorker();
    mainQueue.update();
    EXPECT_EQ(log.count("Exception executing work in <Work Queue (Worker)"), 1);

    context.throwExceptions = true;
    failOnAWorker();
    mainQueue.dispatch(noting('m'));
    // The exception ends this update before "m" runs; the unit stays queued for the next one.
    EXPECT_THROW(mainQueue.update(), std::runtime_error);
    EXPECT_EQ(calls, "ww");
    mainQueue.update();
    EXPECT_EQ(calls, "wwm");
    // Still the one line from the first half: a failure that is raised is not logged as well.
    EXPECT_EQ(log.count("Exception executing work"), 1);
}

TEST_F(WorkQueueThreaded, ThePoolPicksTheShorterQueue)
{
    std::latch started(1);
    std::latch mayGoOn(1);
    WorkPool pool;
    WorkQueue& first = pool.getWorkQueue();
    EXPECT_TRUE(first.toString().starts_with("<Work Queue (WorkPool 0)"));

    first.dispatch(*this, [&] {
        started.count_down();
        mayGoOn.wait();
    });
    // Once the first unit is running it no longer waits in the queue, so "a" is what makes this
    // queue the longer one.
    started.wait();
    first.dispatch(noting('a'));
    EXPECT_NE(&pool.getWorkQueue(), &first);
    // Without this the worker would never finish, and the pool could not be destroyed.
    mayGoOn.count_down();
}

TEST_F(WorkQueueThreaded, NoUnitIsLostBetweenManyThreads)
{
    constexpr int unitsPerSender = 2000;
    // A plain int is enough, because the units that raise it run inside mainQueue.update() on this
    // thread.
    int arrived = 0;
    WorkPool pool;
    {
        std::vector<std::jthread> senders;
        senders.reserve(3);
        for (int sender = 0; sender < 3; ++sender) {
            senders.emplace_back([&] {
                for (int unit = 0; unit < unitsPerSender; ++unit)
                    pool.dispatch(*this, [&] { mainQueue.dispatch(*this, [&] { ++arrived; }); });
            });
        }
        // Drains while the senders are still at work, so both queues are used from several threads
        // at once. The loop may stop at 2000 of the 6000 units.
        while (arrived < unitsPerSender)
            mainQueue.update();
    }
    // The senders are joined by now. Stopping the pool finishes its remaining units, which puts
    // the last ones on the main queue for the final update.
    pool.deInit();
    mainQueue.update();
    EXPECT_EQ(arrived, 3 * unitsPerSender);
}

} // namespace Kesto
