#include "engine/tween/Animation.h"

#include "engine/Engine.h"

#include <algorithm>
#include <ranges>

namespace Kesto {

namespace {

/// So that 42 sixtieths of a second end a tween of 0.7 s, whichever way they round.
constexpr double roundingSlack = 1e-5;

} // namespace

// Any callback may kill the animation or its target, so each step looks again whether it is still active.
void Animation::advanceTo(double newAge)
{
    age = newAge;
    if (!isActive() || age + roundingSlack < delay)
        return;
    beginOnce();

    while (isActive()) {
        const double timeInLoop = age - delay - double(duration) * loopsDone;
        if (timeInLoop + roundingSlack < duration) {
            show(timeInLoop);
            onUpdate();
            return;
        }
        show(duration);
        if (!isActive())
            return;
        ++loopsDone;
        if (loopsDone == loops || duration <= 0) {
            isEnded = true;
            onUpdate();
            onStep();
            onComplete();
            return;
        }
        onStep();
        if (isActive())
            rewindSteps();
    }
}

void Animation::complete()
{
    if (!isActive())
        return;
    beginOnce();
    if (loops == Tween::forever)
        loops = loopsDone + 1;
    advanceTo(delay + double(duration) * loops);
}

void Animation::beginOnce()
{
    if (std::exchange(hasBegun, true))
        return;
    onStart();
    const float distance = begin && isActive() ? begin() : 0;
    if (isSpeedBased && duration > 0)
        duration = distance / duration;
}

void Animation::show(double timeInLoop)
{
    if (write) {
        const float progress = duration > 0 ? float(timeInLoop / duration) : 1;
        const bool isReturning = loop == Loop::backAndForth && loopsDone % 2 == 1;
        write(eased(ease, isReturning ? 1 - progress : progress), isSnapping);
    }
    for (std::size_t i = 0; i < steps.size() && isActive(); ++i)
        steps[i].animation->advanceTo(timeInLoop - steps[i].at);
}

void Animation::rewindSteps()
{
    // Latest first, so that of two tweens of one value the earlier's start is what remains.
    for (const Step& step : steps | std::views::reverse) {
        Animation& part = *step.animation;
        if (part.write && part.hasBegun && part.target.isAlive())
            part.write(0, part.isSnapping);
        part.rewindSteps();
        part.loopsDone = 0;
        part.isEnded = false;
    }
}

std::shared_ptr<Animation> Animator::add(const Owner& target, float duration)
{
    auto animation = animations.emplace_back(std::make_shared<Animation>());
    animation->target = target.lifetime();
    animation->duration = std::max(duration, 0.0f);
    return animation;
}

void Animator::kill(const Owner& target)
{
    const Lifetime life = target.lifetime();
    for (const auto& animation : animations) {
        if (animation->target == life && !animation->isInSequence)
            animation->isEnded = true;
    }
}

void Animator::advance(float seconds)
{
    // Those that a callback adds wait for the next frame.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) {
        Animation& animation = *animations[i];
        if (!animation.isPaused && !animation.isInSequence)
            engine().guarded([&] { animation.advanceTo(animation.age + seconds); });
    }

    // Freed last, since what a callback captured may start or kill tweens as it goes.
    std::vector<std::shared_ptr<Animation>> ended;
    for (auto& animation : animations) {
        if (!animation->isActive() || animation->isInSequence)
            ended.push_back(std::move(animation));
    }
    std::erase(animations, nullptr);
}

} // namespace Kesto
