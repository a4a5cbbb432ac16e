/*
 * Checks when observers of a value are told of a change, in which order, and what happens when an
 * action changes the observers or the value during a pass. The actions append short marks to one
 * shared text, such as "b12" for observer b seeing 1 become 2. takeCalls() hands that text over
 * and empties it, so each expectation covers just the calls since the last one.
 */
#include "kernel/Observable.h"

#include "engine/Math.h"
#include "kernel/Format.h"
#include "kernel/KernelContext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Kesto {

namespace {

struct ObservableTest : testing::Test {
    /// An action that notes its name and its arguments.
    auto noting(char name)
    {
        return [this, name](int previous, int current) { calls += format("{0}{1}{2} ", name, previous, current); };
    }

    std::string takeCalls() { return std::exchange(calls, {}); }

    KernelContext context;
    Observable<int> number;
    Owner a, b, c;
    std::string calls;
};

} // namespace

TEST_F(ObservableTest, TellsOfChangesOnlyAndInOrder)
{
    number.addObserver(a, noting('a'));
    // initObserver calls the action at once with the current value as both arguments, hence "b00";
    // addObserver waits for a change.
    number.initObserver(b, noting('b'));
    number.addObserver(a, noting('A'));
    number = 0;
    number = 1;
    EXPECT_EQ(takeCalls(), "b00 a01 b01 A01 ");

    // Removes both actions of a, not just one.
    number.removeObserver(a);
    number = 2;
    b.dropCallbacks();
    number = 3;
    EXPECT_EQ(takeCalls(), "b12 ");
}

TEST_F(ObservableTest, TakesNaNForNaNAndEitherZeroForZero)
{
    int changes = 0;
    Observable<float> real;
    Observable<Vec3> vector(Vec3(NAN, 0, 0));
    real.addObserver(a, [&] { ++changes; });
    vector.addObserver(a, [&] { ++changes; });

    real = -0.0f;
    vector = Vec3(NAN, 0, 0);
    EXPECT_EQ(changes, 0);
    real = NAN;
    real = NAN;
    // Even a difference of 1e-30 counts as a change, so the comparison is exact apart from NaN and
    // the sign of zero.
    vector = Vec3(NAN, 0, 1e-30f);
    EXPECT_EQ(changes, 2);
}

TEST_F(ObservableTest, APassReachesNewcomersAndSkipsTheRemoved)
{
    // While 0 becomes 1, b is removed before its turn. c is called at once with "c11", and then
    // again by the running pass with "c01".
    number.addObserver(a, [this] {
        number.removeObserver(b);
        number.initObserver(c, noting('c'));
    });
    number.addObserver(b, noting('b'));
    number = 1;
    EXPECT_EQ(takeCalls(), "c11 c01 ");
}

TEST_F(ObservableTest, AnActionThatRemovesItselfEndsThePassAndKeepsItsCaptures)
{
    // A text of 100 characters lies on the heap, so reading it after the removal would touch freed
    // memory if the captures died with the entry. The pass ends here, so b hears nothing of the 1.
    number.addObserver(a, [this, text = std::string(100, 'x')] {
        number.removeObserver(a);
        calls += text.substr(99);
    });
    number.addObserver(b, noting('b'));
    number = 1;
    number = 2;
    EXPECT_EQ(takeCalls(), "xb12 ");
}

TEST_F(ObservableTest, ANestedWriteRunsItsWholePassFirst)
{
    // The nested pass calls this action again, but writing 2 over 2 is no change, which ends the
    // recursion. b sees 1 become 2 first and then the older step from 0 to 1.
    number.addObserver(a, [this] { number = 2; });
    number.addObserver(b, noting('b'));
    number = 1;
    EXPECT_EQ(takeCalls(), "b12 b01 ");
    EXPECT_EQ(number.value(), 2);
}

TEST_F(ObservableTest, SurvivesAnActionThatThrowsOrDestroysIt)
{
    number.addObserver(a, [] { throw std::runtime_error("failed"); });
    number.addObserver(b, noting('b'));
    EXPECT_THROW(number = 1, std::runtime_error);
    number.removeObserver(a);
    // The failed write had kept its value, so b now sees 1 become 2, although it was never told of
    // the 1.
    number = 2;
    EXPECT_EQ(takeCalls(), "b12 ");

    auto doomed = std::make_unique<Observable<int>>();
    // The call for 1 writes 2, and the nested call destroys the observable. Both calls then go on
    // and read their captured text, which gives "xx", and b is never reached.
    doomed->addObserver(a, [&, text = std::string(100, 'x')](int value) {
        if (value == 1)
            doomed->set(2);
        doomed.reset();
        calls += text.substr(99);
    });
    doomed->addObserver(b, noting('b'));
    doomed->set(1);
    EXPECT_EQ(takeCalls(), "xx");
}

} // namespace Kesto
