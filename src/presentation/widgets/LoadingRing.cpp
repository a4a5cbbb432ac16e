/*
 * Draws a ring that grows, then turns while its arc shortens and lengthens. Both show and hide
 * first stop the tweens that run.
 */
#include "presentation/widgets/LoadingRing.h"

#include "core/Cadence.h"
#include "engine/tween/Tween.h"

namespace Kesto {

void LoadingRing::awake()
{
    Image::awake();
    movePivot(node(), Vec2(0.5f));
    node().localScale = Vec3(0);
    raycastTarget = false;
    cornerRadius = fullyRound;
    // A ring 44 units wide gets a line of 4.
    outlineWidth = node().rect().size().x / 11;
    fillMethod = Fill::Method::radial;
}

void LoadingRing::show(float delay)
{
    stopTweens();
    fillAmount = 1;
    fillClockwise = false;
    node().localRotation = Quat();
    node().localScale = Vec3(0);
    // A hide during the delay kills this tween, so a short wait shows nothing and spin never
    // starts.
    scaleTo(node(), 1, Cadence::quick).delay(delay).onComplete(*this, [this] { spin(); });
}

void LoadingRing::hide(Completion onComplete)
{
    stopTweens();
    scaleTo(node(), 0, Cadence::quick);
    // Not the tween's own completion, which a `show` in the meantime would lose.
    delayedCall(completions, Cadence::quick, std::move(onComplete));
}

void LoadingRing::spin()
{
    rotateBy(node(), {0, 0, -360}, Cadence::dramaQueen).ease(Ease::linear).loops(Tween::forever);
    // Turning the fill direction over at each end makes the arc shrink from one end and grow from
    // the other.
    tween(*this, fillAmount, 0.01f, Cadence::dramatic)
        .ease(Ease::inOutSine)
        .loops(Tween::forever, Loop::backAndForth)
        .onStep(*this, [this] { fillClockwise = !fillClockwise; });
}

void LoadingRing::stopTweens()
{
    // The fill tween runs on the component, scale and rotation on its node, so both are cleared.
    killTweens(*this);
    killTweens(node());
}

LoadingRing& loadingRing(Node& parent, const Place& place)
{
    return box(parent, "Loading Ring", place).add<LoadingRing>();
}

} // namespace Kesto
