/*
 * Checks shared values counted by their holders. A root owns the value and the count, each Ref
 * adds one while it holds the root, and the last release runs the destroy action. The fixture
 * counts those actions, and its context supplies the pool to which unused roots return.
 */
#include "kernel/Ref.h"

#include "kernel/KernelContext.h"

#include <gtest/gtest.h>

namespace Kesto {

namespace {

struct Picture {
    std::string toString() const { return "sunset"; }
};

struct RefTest : testing::Test {
    using Root = Ref<Picture>::Root;

    std::shared_ptr<Root> makeRoot(bool destroyAtZero = true)
    {
        // The destroy action belongs to manager, so it is no longer called once manager drops its
        // callbacks.
        return Root::create(std::make_shared<Picture>(), {manager, [this](Root&) { ++destroyed; }}, destroyAtZero);
    }

    KernelContext context;
    Owner manager;
    int destroyed = 0;
};

} // namespace

TEST_F(RefTest, TheLastHolderDestroysTheValue)
{
    const auto root = makeRoot();
    Ref<Picture> first(*root);
    // Retaining the root it already holds adds nothing, so the count with second is 2 and not 3.
    first.retain(root.get());
    {
        const Ref<Picture> second = first;
        EXPECT_EQ(root->toString(), "<Ref<Picture> (sunset) +2>");
    }
    EXPECT_EQ(destroyed, 0);

    const auto next = makeRoot();
    first.retain(next.get());
    EXPECT_EQ(destroyed, 1);
    // The backslash keeps the two question marks and the ">" from being read as a trigraph.
    EXPECT_EQ(root->toString(), "<Ref<?\?> () +0>");

    // The old root is released before the exception leaves, so the holder ends up empty and next
    // is destroyed too.
    EXPECT_THROW(first.retain(nullptr), KestoException);
    EXPECT_FALSE(first.hasValue());
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RefTest, ACachedValueGoesOnlyByAnUnmatchedRelease)
{
    const auto root = makeRoot(false);
    // A matched retain and release brings the count back to 0, but this root was made to keep its
    // value then.
    Ref<Picture>(*root).release();
    EXPECT_TRUE(root->value());

    root->release();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(root->value());
    // The extra release destroys the value without taking the count below zero.
    EXPECT_EQ(root->referenceCount(), 0u);
}

TEST_F(RefTest, ARootOutlivesItsManagerAndIsThenReused)
{
    Ref<Picture> holder(*makeRoot());
    const std::weak_ptr picture = holder.value();
    manager.dropCallbacks();
    // The value is freed though no destroy action runs, and the root itself goes back to the pool.
    holder.release();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(context.objectPool.countForType<Root>(), 1u);

    // Takes the stored root out again, so the count for its type falls to 0.
    holder = Ref<Picture>(*makeRoot());
    EXPECT_TRUE(holder.hasValue());
    EXPECT_EQ(context.objectPool.countForType<Root>(), 0u);
    holder.release();
}

} // namespace Kesto
