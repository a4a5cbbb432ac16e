/*
 * Builds tweens and edits them through their handles. Most motions are described by two closures,
 * one that plans the start and the end and one that sets the value; travel gives them to a new
 * animation as its `begin` and `write`. The plan runs only when the animation begins, so a start
 * read there is the value of that moment. Settings go through change, which passes over an
 * animation that no longer exists. A sequence is itself an animation, whose duration grows to hold
 * the steps inserted into it.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/tween/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kesto {

namespace {

// The unused parts are 0 at both ends of a way, so they add nothing to its length.
Vec4 components(float value)
{
    return {value, 0, 0, 0};
}

Vec4 components(Vec2 value)
{
    return {value, 0, 0};
}

Vec4 components(Vec3 value)
{
    return {value, 0};
}

Vec4 components(Vec4 value)
{
    return value;
}

Vec4 components(Color value)
{
    return {value.r, value.g, value.b, value.a};
}

template<typename T>
T fromComponents(Vec4 value)
{
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {value.x, value.y, value.z, value.w};
    else
        return T(value);
}

struct Way {
    Vec4 from;
    Vec4 to;
};

/// A tween along the straight way that `plan` lays out when it begins.
Tween travel(const Owner& target, float duration, std::function<Way()> plan, std::function<void(Vec4)> set)
{
    const auto animation = engine().animator().add(target, duration);
    // Shared by both closures: `begin` fills it in and `write` reads it, so `begin` has to run
    // first, as Animation::beginOnce sees to.
    const auto way = std::make_shared<Way>();
    animation->begin = [way, plan = std::move(plan)] {
        *way = plan();
        // A speed-based animation divides this by its duration: 300 units at 100 a second take 3
        // s.
        return glm::distance(way->from, way->to);
    };
    animation->write = [way, set = std::move(set)](float position, bool snapping) {
        // The position may lie outside 0 to 1 under a "back" ease; mix carries on past its ends,
        // so the overshoot shows.
        const Vec4 value = glm::mix(way->from, way->to, position);
        set(snapping ? glm::round(value) : value);
    };
    return Tween(animation);
}

// The end is the start plus the difference, not `to` itself, so that the mix runs straight across
// the wrap: 20 degrees on from 350 ends at 370.
Way shorterTurn(Quat from, Vec3 to)
{
    const Vec3 start = toEuler(from);
    const Vec3 turn{deltaDegrees(start.x, to.x), deltaDegrees(start.y, to.y), deltaDegrees(start.z, to.z)};
    return {components(start), components(start + turn)};
}

/// A tween that hands `set` its position from 0 to 1, with the value that `read` gave when it began.
template<typename Read, typename Set>
Tween relativeTo(Node& node, float duration, Read read, Set set)
{
    // Held from the beginning on, so that each write works from the same start and not from the
    // value written last.
    const auto start = std::make_shared<decltype(read())>();
    const auto plan = [start, read] {
        *start = read();
        // The way has length 1, so a speed counts whole motions a second: 2 makes the tween last
        // 0.5 s.
        return Way{Vec4(0), components(1.0f)};
    };
    return travel(node, duration, plan, [start, set](Vec4 position) { set(*start, position.x); });
}

} // namespace

Tween Tween::change(const std::function<void(Animation&)>& edit) const
{
    // The lock keeps the animation alive through the edit, which may run callbacks, as
    // Animation::complete does.
    if (const auto running = animation.lock())
        edit(*running);
    return *this;
}

Tween Tween::ease(Ease ease) const
{
    return change([&](Animation& it) { it.ease = ease; });
}

Tween Tween::delay(float seconds) const
{
    return change([&](Animation& it) { it.delay = seconds; });
}

Tween Tween::loops(int count, Loop loop) const
{
    return change([&](Animation& it) {
        // Any negative count means forever, and 0 becomes 1.
        it.loops = count < 0 ? forever : std::max(count, 1);
        it.loop = loop;
    });
}

Tween Tween::speedBased() const
{
    return change([](Animation& it) { it.isSpeedBased = true; });
}

Tween Tween::snapping() const
{
    return change([](Animation& it) { it.isSnapping = true; });
}

Tween Tween::onStart(const Owner& owner, std::function<void()> call) const
{
    return change([&](Animation& it) { it.onStart = {owner, std::move(call)}; });
}

Tween Tween::onUpdate(const Owner& owner, std::function<void()> call) const
{
    return change([&](Animation& it) { it.onUpdate = {owner, std::move(call)}; });
}

Tween Tween::onStep(const Owner& owner, std::function<void()> call) const
{
    return change([&](Animation& it) { it.onStep = {owner, std::move(call)}; });
}

Tween Tween::onComplete(const Owner& owner, std::function<void()> call) const
{
    return onComplete({owner, std::move(call)});
}

Tween Tween::onComplete(Completion completion) const
{
    return change([&](Animation& it) { it.onComplete = std::move(completion); });
}

bool Tween::isActive() const
{
    const auto running = animation.lock();
    // The animator holds an ended animation until its next clean-up, so a handle that still locks
    // is not enough.
    return running && running->isActive();
}

Tween Tween::pause() const
{
    return change([](Animation& it) { it.isPaused = true; });
}

Tween Tween::resume() const
{
    return change([](Animation& it) { it.isPaused = false; });
}

void Tween::kill() const
{
    // Only marks it; no callback is called, and the animator lets go of it when it next advances.
    change([](Animation& it) { it.isEnded = true; });
}

void Tween::complete() const
{
    change(&Animation::complete);
}

Sequence Sequence::append(const Tween& step) const
{
    // The present end becomes the start of this step and of those joined to it: after tweens of 1
    // s and 2 s have been appended, a third that is joined starts at 1 s.
    change([](Animation& it) { it.lastAppendedAt = it.duration; });
    return join(step);
}

Sequence Sequence::join(const Tween& step) const
{
    change([&](Animation& it) { insert(it.lastAppendedAt, step); });
    return *this;
}

Sequence Sequence::insert(float atSeconds, const Tween& step) const
{
    const auto timeline = animation.lock();
    const auto part = step.animation.lock();
    if (timeline && part) {
        // From here on the animator neither advances the part nor finds it in kill, and drops it
        // at its next advance. The timeline's step then keeps it alive.
        part->isInSequence = true;
        // An endless part plays once, since the timeline needs a finite length.
        part->loops = std::max(part->loops, 1);
        // A part at 1 s with a delay of 0.5 s and two loops of 2 s ends at 5.5 s. Its settings are
        // read here once, so later changes to them do not lengthen the timeline.
        timeline->duration =
            std::max(timeline->duration, atSeconds + part->delay + part->duration * float(part->loops));
        const auto startOf = [](const Animation::Step& other) { return other.at + other.animation->delay; };
        // Steps stay sorted by when they start moving, delay included, as the search requires.
        // Among equals the newcomer goes last, so it is advanced last and its value is the one
        // that remains.
        const auto place = std::ranges::upper_bound(timeline->steps, atSeconds + part->delay, {}, startOf);
        timeline->steps.insert(place, {atSeconds, part});
    }
    return *this;
}

Sequence Sequence::appendInterval(float seconds) const
{
    // Leaves lastAppendedAt alone, so a join after the interval still goes with the step appended
    // before it.
    change([&](Animation& it) { it.duration += seconds; });
    return *this;
}

Sequence sequence(const Owner& target)
{
    return Sequence(engine().animator().add(target, 0));
}

// T is deduced from `value` alone and `to` is converted, so an int will do for a float.
template<typename T>
Tween tween(const Owner& target, T& value, std::type_identity_t<T> to, float duration)
{
    const auto plan = [&value, to] { return Way{components(value), components(to)}; };
    return travel(target, duration, plan, [&value](Vec4 next) { value = fromComponents<T>(next); });
}

// The body is visible only here, so each type that callers use needs its own line, and a
// components overload to go with it.
template Tween tween(const Owner&, float&, float, float);
template Tween tween(const Owner&, Vec2&, Vec2, float);
template Tween tween(const Owner&, Vec3&, Vec3, float);
template Tween tween(const Owner&, Vec4&, Vec4, float);
template Tween tween(const Owner&, Color&, Color, float);

Tween tweenValue(const Owner& target, float from, float to, float duration, std::function<void(float)> set)
{
    const auto plan = [from, to] { return Way{components(from), components(to)}; };
    return travel(target, duration, plan, [set = std::move(set)](Vec4 next) { set(next.x); });
}

Tween delayedCall(const Owner& target, float delay, std::function<void()> call)
{
    // The wait is the duration of an animation that writes nothing. A negative one is raised to 0
    // by Animator::add, and the call then comes at the next advance.
    return Tween(engine().animator().add(target, delay)).onComplete(target, std::move(call));
}

void killTweens(const Owner& target)
{
    engine().animator().kill(target);
}

Tween scaleTo(Node& node, Vec3 scale, float duration)
{
    return tween(node, node.localScale, scale, duration);
}

Tween scaleTo(Node& node, float scale, float duration)
{
    return scaleTo(node, Vec3(scale), duration);
}

Tween moveTo(Node& node, Vec3 localPosition, float duration)
{
    return tween(node, node.localPosition, localPosition, duration);
}

Tween rotateTo(Node& node, Vec3 localEulerAngles, float duration)
{
    const auto plan = [&node, localEulerAngles] { return shorterTurn(node.localRotation, localEulerAngles); };
    return travel(node, duration, plan, [&node](Vec4 angles) { node.localRotation = fromEuler(angles); });
}

Tween rotateBy(Node& node, Vec3 eulerAngles, float duration)
{
    const auto turn = [&node, eulerAngles](Quat start, float position) {
        // Multiplying on the right turns about the node's own axes. The angles are scaled before
        // they become a rotation, so halfway through 720 degrees the node has turned by 360 rather
        // than not at all.
        node.localRotation = start * fromEuler(eulerAngles * position);
    };
    return relativeTo(
        node, duration, [&node] { return node.localRotation; }, turn);
}

Tween turnToward(Node& node, Vec3 worldPoint, float duration)
{
    // Both the rotation and the direction are taken once, at the beginning; a node that moves
    // meanwhile does not correct its aim.
    const auto plan = [&node, worldPoint] {
        return shorterTurn(node.worldRotation(), toEuler(lookRotation(worldPoint - node.worldPosition())));
    };
    return travel(node, duration, plan, [&node](Vec4 angles) { node.setWorldRotation(fromEuler(angles)); });
}

Tween punchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // A whole number, so that the sine is back at 0 at the end: 10 a second for 0.35 s makes 3
    // swings, and a very short tween still makes 1.
    const float swings = std::max(1.0f, std::floor(float(vibrato) * duration));
    const auto swing = [&node, punch, swings, elasticity](Vec3 start, float position) {
        const float wave = std::sin(position * swings * std::numbers::pi_v<float>) * (1 - position);
        // The odd swings go toward `punch` and the even ones away from it; an elasticity of 0
        // flattens the latter. With 3 swings the first is at full sine at position 1/6, where the
        // decay leaves 5/6 of the punch.
        node.localScale = start + punch * (wave < 0 ? wave * elasticity : wave);
    };
    // The wave brings its own rhythm and decay, which the default outQuad would distort by
    // hurrying the early swings.
    return relativeTo(
        node, duration, [&node] { return node.localScale; }, swing)
        .ease(Ease::linear);
}

Tween anchorTo(Node& node, Vec2 anchoredPosition, float duration)
{
    return tween(node, node.rect().anchoredPosition, anchoredPosition, duration);
}

Tween anchorXTo(Node& node, float x, float duration)
{
    // Binds the one coordinate only, so it can run beside anchorYTo without either overwriting the
    // other.
    return tween(node, node.rect().anchoredPosition.x, x, duration);
}

Tween anchorYTo(Node& node, float y, float duration)
{
    return tween(node, node.rect().anchoredPosition.y, y, duration);
}

Tween sizeTo(Node& node, Vec2 sizeDelta, float duration)
{
    return tween(node, node.rect().sizeDelta, sizeDelta, duration);
}

} // namespace Kesto
