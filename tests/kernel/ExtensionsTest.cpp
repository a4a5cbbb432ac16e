/*
 * Exercises small helpers: duration texts, collection functions, the Invoker, lazy engine nodes
 * and texture coordinates. The tests work on plain local values, except the lazy-node test, which
 * needs a Harness because it registers a template and counts the children of the root. Nothing is
 * shared between the tests, so they can run in any order.
 */
#include "kernel/Collections.h"
#include "kernel/EngineHelpers.h"
#include "kernel/Invoker.h"
#include "kernel/PrimitiveExtensions.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Kesto;

TEST(PrimitiveExtensions, WritesDurations)
{
    EXPECT_EQ(secondsString(1.5), "1.50s");
    EXPECT_EQ(secondsString(0.25), "250.00ms");
    EXPECT_EQ(secondsString(3.5e-6), "3.50µs");
    EXPECT_EQ(secondsString(0), "0.00ns");
    // Fractions of a second are cut, not rounded: 75.9 is 1 minute and 15.9 seconds, written 1:15.
    // Minutes never roll over into hours, and NaN reads as zero.
    EXPECT_EQ(timeString(75.9f), "1:15");
    EXPECT_EQ(timeString(5), "0:05");
    EXPECT_EQ(timeString(3600), "60:00");
    EXPECT_EQ(timeString(NAN), "0:00");
}

TEST(Collections, KeepsOrderAndComparesPointersByIdentity)
{
    using namespace Collections;
    const std::string first = "a", twin = "a", last = "bc";
    const std::vector<const std::string*> all{&first, nullptr, &last};
    const auto present = removeNull(all);

    EXPECT_EQ(map(present, &std::string::size), (std::vector<std::size_t>{1, 2}));
    // The fold starts from ">" and goes left to right, so the text grows to ">a" and then ">abc".
    EXPECT_EQ(reduce(present, std::string(">"), [](auto* text, std::string sum) { return sum + *text; }), ">abc");
    EXPECT_EQ(find(present, &std::string::empty), nullptr);
    EXPECT_EQ(indexOf(present, [](auto* text) { return *text == "bc"; }), 1);
    // The null entry keeps its place, so &last is at 2 here but at 1 in present.
    EXPECT_EQ(indexOf(all, &last), 2);
    // twin holds the same text as first but has another address, so it is not found.
    EXPECT_EQ(indexOf(all, &twin), std::nullopt);
    EXPECT_TRUE(exists(first, last, twin));
}

TEST(Invoker, CallsHandlersInOrderAndRemovesOneAtATime)
{
    Owner first, second;
    std::string calls;
    Invoker<char> invoker;
    for (const Owner* owner : {&first, &second, &first})
        invoker.add(*owner, [&, owner](char mark) { calls += owner == &first ? mark : '2'; });

    invoker.invoke('a');
    // Removes the later of the two entries of first: 'a' gave "a2a", and 'b' then gives "b2".
    invoker.remove(first);
    invoker.invoke('b');
    invoker.clear();
    invoker.invoke('c');
    EXPECT_EQ(calls, "a2ab2");
}

TEST(EngineHelpers, MakesALazyNodeOnceAndOnlyWhenItIsRead)
{
    Testing::Harness harness;
    harness.engine.resources.addTemplate("Prefabs/Loader", [](Node& root) { root.add<Component>(); });
    auto plain = EngineHelpers::lazyComponent<Component>("Helper");
    auto templated = EngineHelpers::lazyTemplate<Component>("Loader");
    // Counted after both lazy values exist, so a node made before the first reading would break
    // the final count.
    const auto before = harness.root().children().size();

    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(plain.value().node().name, "Helper");
        EXPECT_EQ(templated.value().node().name, "Loader");
    }
    EXPECT_EQ(harness.root().children().size(), before + 2);
}

TEST(EngineHelpers, FlipsTextureCoordinates)
{
    const Vec2 coordinates[] = {{0.25f, 0}, {1, 0.75f}};
    EXPECT_EQ(EngineHelpers::flippedUv(coordinates), (std::vector<Vec2>{{0.25f, 1}, {1, 0.25f}}));
}
