#pragma once

#include "engine/Math.h"
#include "engine/Owner.h"
#include "engine/tween/Ease.h"

#include <type_traits>

namespace Kesto {

class Node;
struct Animation;

enum class Loop { restart, backAndForth };

/// A weak handle to a running animation, made by the functions below; it runs whether or not the handle is kept, and
/// every operation on one that has ended does nothing. Main thread, scaled time.
///
/// A tween belongs to its *target*: it dies with it, silently, and `killTweens(target)` finds it. It keeps running
/// while the target's node is inactive. It reads its starting value when its delay has passed. Two tweens of one value
/// both run, and the younger has the last word in each frame.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Animation> animation)
        : animation(std::move(animation))
    {
    }

    /// OutQuad unless set.
    Tween ease(Ease) const;
    Tween delay(float seconds) const;
    Tween loops(int count, Loop = Loop::restart) const;
    /// Reads the duration as a speed, in units a second.
    Tween speedBased() const;
    /// Rounds the value to whole units.
    Tween snapping() const;

    Tween onStart(const Owner&, std::function<void()>) const;
    Tween onUpdate(const Owner&, std::function<void()>) const;
    /// At the end of every loop.
    Tween onStep(const Owner&, std::function<void()>) const;
    /// Not called for a tween that is killed or loses its target.
    Tween onComplete(const Owner&, std::function<void()>) const;
    Tween onComplete(Completion) const;

    bool isActive() const;
    Tween pause() const;
    Tween resume() const;
    /// Leaves the value where it is.
    void kill() const;
    /// Jumps to the end and calls the callbacks; an endless tween ends its present loop.
    void complete() const;

protected:
    friend class Sequence;

    Tween change(const std::function<void(Animation&)>&) const;

    std::weak_ptr<Animation> animation;
};

/// Tweens on one timeline. Set a tween up fully before adding it; from then on the sequence drives it, and neither
/// pausing it nor `killTweens` reaches it. A looping sequence puts its tweens back to their starting values and plays
/// them again.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After all that has been added so far.
    Sequence append(const Tween&) const;
    /// Together with the tween appended last.
    Sequence join(const Tween&) const;
    Sequence insert(float atSeconds, const Tween&) const;
    Sequence appendInterval(float seconds) const;
};

Sequence sequence(const Owner& target);

/// Moves `value`, which must live as long as `target`: `tween(image, image.fillAmount, 1, 0.5f)`.
/// For float, Vec2, Vec3, Vec4 and Color.
template<typename T>
Tween tween(const Owner& target, T& value, std::type_identity_t<T> to, float duration);

/// Hands each step to `set`, which the target owns.
Tween tweenValue(const Owner& target, float from, float to, float duration, std::function<void(float)> set);
Tween delayedCall(const Owner& target, float delay, std::function<void()> call);

void killTweens(const Owner& target);

// The target of these is the node.
Tween scaleTo(Node&, Vec3 scale, float duration);
Tween scaleTo(Node&, float scale, float duration);
Tween moveTo(Node&, Vec3 localPosition, float duration);
Tween rotateTo(Node&, Vec3 localEulerAngles, float duration);
/// Turns about the node's own axes, by any angle: a full turn and more.
Tween rotateBy(Node&, Vec3 eulerAngles, float duration);
/// Turns the shorter way in yaw and pitch, so that the horizon stays level.
Tween turnToward(Node&, Vec3 worldPoint, float duration);
/// Swings the scale by `punch` and lets it die down to where it began. `vibrato` is swings a second; `elasticity`
/// (0 to 1) is how far it swings the other way.
Tween punchScale(Node&, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween anchorTo(Node&, Vec2 anchoredPosition, float duration);
Tween anchorXTo(Node&, float x, float duration);
Tween anchorYTo(Node&, float y, float duration);
Tween sizeTo(Node&, Vec2 sizeDelta, float duration);

/// Fades anything with an `alpha` or a `color`, which is the target.
template<typename T>
Tween fadeTo(T& target, float alpha, float duration)
{
    if constexpr (requires { target.alpha; })
        return tween(target, target.alpha, alpha, duration);
    else
        return tween(target, target.color.a, alpha, duration);
}

} // namespace Kesto
