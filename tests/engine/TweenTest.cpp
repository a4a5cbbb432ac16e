/*
 * Checks tweens by playing exact stretches of time and comparing the animated value and a log of
 * callbacks. The fixture is itself the harness and the owner of most tweens, so killing its tweens
 * reaches those but not a sequence owned by a node. Easing and curves are tested first as plain
 * functions; the later tests combine them with delays, loops, sequences and targets that die
 * midway.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/AnimationCurve.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

struct Tweens : testing::Test, Harness {
    float value = 0;
    std::string trace;

    std::function<void()> note(std::string word)
    {
        return [this, word] { trace += word + " "; };
    }
};

TEST(Ease, EachHasItsShape)
{
    // Values at a quarter and three quarters tell the curves apart: outQuad at 0.25 is 1 - 0.75 *
    // 0.75 = 0.4375. The "back" eases leave the range from 0 to 1 on purpose, so results must not
    // be clamped.
    const std::tuple<Ease, float, float> quarters[] = {
        {Ease::linear, 0.25f, 0.75f},
        {Ease::inSine, 0.0761f, 0.6173f},
        {Ease::inOutSine, 0.1464f, 0.8536f},
        {Ease::outQuad, 0.4375f, 0.9375f},
        {Ease::inOutCubic, 0.0625f, 0.9375f},
        {Ease::inExpo, 0.0055f, 0.1768f},
        {Ease::outExpo, 0.8232f, 0.9945f},
        {Ease::inBack, -0.0641f, 0.1826f},
        {Ease::outBack, 0.8174f, 1.0641f},
        {Ease::inOutBack, -0.0997f, 1.0997f},
        {Ease::outBounce, 0.4727f, 0.9727f},
    };
    for (const auto& [ease, first, third] : quarters) {
        EXPECT_NEAR(eased(ease, 0.25f), first, 1e-3) << int(ease);
        EXPECT_NEAR(eased(ease, 0.75f), third, 1e-3) << int(ease);
    }
}

TEST(AnimationCurve, PassesThroughItsKeysAndStaysLevelOutside)
{
    // Halfway between the keys 1 and 3 the curve gives 2, and beyond the ends it holds the nearest
    // key's value.
    const AnimationCurve curve{{{0, 1}, {0.5f, 3}, {1, 2}}};
    for (const auto& [position, value] : {std::pair{-1.0f, 1.0f}, {0.25f, 2}, {0.5f, 3}, {7, 2}})
        EXPECT_FLOAT_EQ(curve.evaluate(position), value);
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsOnTime)
{
    tween(*this, value, 10, 0.7f).delay(0.5f).onStart(*this, note("start")).onComplete(*this, note("end"));
    play(0.25);
    value = 2;
    play(0.6);
    // After 0.85 seconds the tween is 0.35 into its 0.7. It starts from the 2 set during the
    // delay, and the default ease has covered three quarters by half time: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(value, 8, 1e-3);
    EXPECT_EQ(trace, "start ");
    play(0.35);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(trace, "start end ");
}

TEST_F(Tweens, LoopsBackAndForthUntilKilled)
{
    tween(*this, value, 1, 1).ease(Ease::linear).loops(Tween::forever, Loop::backAndForth).onStep(*this, note("step"));
    play(1.25);
    // A quarter of a second into the way back, 1 has fallen to 0.75. One second later the third
    // pass has climbed to 0.25, where the kill leaves it.
    EXPECT_NEAR(value, 0.75, 1e-3);
    play(1);
    killTweens(*this);
    play(1);
    EXPECT_NEAR(value, 0.25, 1e-3);
    EXPECT_EQ(trace, "step step ");
}

TEST_F(Tweens, SpeedBasedSnappingPausedAndCompleted)
{
    // The 40 is units per second here, not a duration. After 61 frames of a sixtieth the value is
    // 40.67, which snaps to 41.
    const Tween move = tween(*this, value, 100, 40).speedBased().snapping().ease(Ease::linear);
    move.onComplete(*this, note("end"));
    frames(61);
    move.pause();
    play(1);
    EXPECT_EQ(value, 41);
    move.complete();
    // Completing works on a paused tween, and a second call must not report the end again.
    move.complete();
    EXPECT_EQ(value, 100);
    EXPECT_EQ(trace, "end ");
}

TEST_F(Tweens, ALoopingSequenceStartsEachRoundAfresh)
{
    float other = 0;
    sequence(root())
        .append(tween(*this, value, 1, 1).ease(Ease::linear))
        .append(tween(*this, value, 5, 1).ease(Ease::linear).onComplete(*this, note("round")))
        .join(tween(*this, other, 1, 0.5f))
        .loops(Tween::forever);
    // The sequence belongs to the root, so killing the fixture's tweens must leave the steps it
    // has taken over.
    killTweens(*this);
    play(1.5);
    // Halfway through the second step, the value is 1 + 4 * 0.5.
    EXPECT_NEAR(value, 3, 1e-3);
    EXPECT_EQ(other, 1);
    play(1);
    // The second round begins at 0 again, not at 5, and the joined value is back at its start
    // until its step comes round.
    EXPECT_NEAR(value, 0.5, 1e-3);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(trace, "round ");
}

TEST_F(Tweens, TurnsTakeTheShorterWayAndPunchesComeHome)
{
    Node& node = root().addChild("Node");
    node.localRotation = fromEuler({0, 350, 0});
    turnToward(node, fromEuler({0, 30, 0}) * Vec3(0, 0, 5), 1).ease(Ease::linear);
    punchScale(node, Vec3(0.5f), 1, 1);
    play(0.5);
    // From 350 to 30 the short way is 40 degrees, passing 10 at half time; the long way would pass
    // 190.
    EXPECT_NEAR(toEuler(node.localRotation).y, 10, 0.01);
    EXPECT_GT(node.localScale.x, 1.2f);
    play(0.5);
    // A full turn ends in the orientation it began with, so blending only between the two end
    // rotations would show no movement.
    rotateBy(node, {0, 0, 360}, 1).ease(Ease::linear);
    play(0.75);
    EXPECT_NEAR(toEuler(node.localRotation).z, 270, 0.01);
    EXPECT_EQ(node.localScale, Vec3(1));
}

TEST_F(Tweens, ATargetMayDieInsideItsOwnTween)
{
    Node& node = root().addChild("Node");
    // Tweens run on even when their node is inactive: one update is still expected.
    node.setActive(false);
    scaleTo(node, 2, 1).onComplete(*this, note("scaled")).onUpdate(*this, [&] {
        trace += "update ";
        node.destroy();
    });
    auto holder = std::make_unique<std::pair<Owner, float>>();
    // The callback frees both the owner and the float being animated, so the tween must not write
    // the value afterwards.
    tween(holder->first, holder->second, 1, 1).onStart(*this, [&] { holder.reset(); });
    play(2);
    EXPECT_EQ(trace, "update ");
}

} // namespace
} // namespace Kesto::Testing
