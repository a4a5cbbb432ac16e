#include "input/modules/CameraFade.h"

#include "bus/InputMessages.h"
#include "engine/render/ViewCover.h"
#include "engine/ui/Canvas.h"
#include "presentation/widgets/LoadingRing.h"

namespace Kesto {

using namespace Notify;

namespace {

/// A fade to less than this clears the view.
constexpr float clearAlpha = 0.1f;
/// There the ring looks as large as one on the phone's canvas.
constexpr float ringDistance = 400;

} // namespace

void CameraFade::awake()
{
    cover = &node().add<ViewCover>();
    cover->color = Color::clear();

    Node& ringHolder = node().addChild("Fade Ring");
    ringHolder.localPosition.z = ringDistance;
    Canvas& canvas = ringHolder.add<Canvas>(Canvas::Space::world);
    canvas.order.depth = Depth::overCover;
    canvas.blocksRaycasts = false;
    ring = &loadingRing(ringHolder);
}

float CameraFade::alpha() const
{
    return cover->color.a;
}

void CameraFade::startFade(float alpha, float duration)
{
    const bool clears = alpha < clearAlpha;
    fade.kill();
    fade = fadeTo(*cover, alpha, duration).ease(clears ? Ease::inExpo : Ease::outExpo);
    if (clears)
        ring->hide();
    else
        ring->show(duration + LoadingRing::patience);
    post<SetReticleState>(clears ? ReticleState::normal : ReticleState::hidden);
}

} // namespace Kesto
