/*
 * Checks how pooled objects are stored, handed out again and destroyed. A handle gives its object
 * back when it is reset, and the object is filed under its exact type. The tests also let handles
 * outlive the pool and release them on another thread.
 */
#include "kernel/ObjectPool.h"

#include "kernel/KernelContext.h"

#include <gtest/gtest.h>

namespace Kesto {

struct Crate : PoolableBase<Crate>, Owner {
    void prepareForStorage() override { ++resets; }

    int resets = 0;
    Pooled<Crate> inner;
};

struct LargeCrate : Crate {};

TEST(ObjectPool, HandsOutTheLastFreedOfTheExactType)
{
    ObjectPool pool;
    auto first = pool.allocate<Crate>();
    auto second = pool.allocate<Crate>();
    Pooled<Crate> large = pool.allocate<LargeCrate>();
    const Crate* secondAddress = second.get();
    // Tied to the present use of the object: it ends on storage, although the same address is
    // handed out again.
    const Lifetime formerRole = second->lifetime();
    first.reset();
    second.reset();
    large.reset();

    second = pool.allocate<Crate>();
    EXPECT_EQ(second.get(), secondAddress);
    EXPECT_EQ(second->resets, 1);
    EXPECT_FALSE(formerRole.isAlive());
    EXPECT_EQ(pool.countForType<LargeCrate>(), 1u);

    // Empties the store but keeps the rows of the report. LargeCrate is therefore listed with a
    // blank count, while second, returned afterwards, counts as 1.
    pool.clear();
    second.reset();
    EXPECT_EQ(pool.reportResources("me"),
        "ObjectPool Report, requested by: me\n  [1]:   |   Kesto.Crate\n  []:   |   Kesto.LargeCrate\n");
}

TEST(ObjectPool, HandlesMayOutliveItOrDieWithIt)
{
    Pooled<Crate> survivor;
    {
        const KernelContext context;
        survivor = Crate::alloc();
        // The outer crate is stored with its inner handle still set, because prepareForStorage
        // leaves inner alone. The handle is thus let go while the pool itself is being destroyed.
        Crate::alloc()->inner = Crate::alloc();
    }
    const Lifetime life = survivor->lifetime();
    survivor = Crate::alloc();
    EXPECT_FALSE(life.isAlive());
}

TEST(ObjectPoolThreaded, OtherThreadsPassItBy)
{
    KernelContext context;
    auto fromMain = Crate::alloc();
    std::jthread worker([&] {
        fromMain.reset();
        Crate::alloc();
    });
    // Of the crates dropped in this test, this is the one released on the main thread, and so the
    // one that is stored.
    Crate::alloc();
    worker.join();
    EXPECT_EQ(context.objectPool.countForType<Crate>(), 1u);
}

} // namespace Kesto
