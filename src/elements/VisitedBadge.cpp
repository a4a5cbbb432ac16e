/*
 * Builds a round badge whose disc and tick fade separately, the disc as an image and the tick
 * through a canvas group of its own. Both start transparent on an inactive node, so show()
 * activates the node before it starts the fades.
 */
#include "elements/VisitedBadge.h"

#include "core/Cadence.h"
#include "engine/tween/Tween.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto::MVC {

VisitedBadge& VisitedBadge::build(Node& parent, Vec2 position, float diameter)
{
    Image& disc =
        shape(parent, "Visited", Theme::on.withAlpha(0), {Anchor::center, Vec2(diameter), position}, Image::fullyRound);
    disc.shadow = Shadow{.offset = {0, -1}, .softness = diameter / 4};
    Text& tick = icon(disc.node(), "Tick", Icon::check, {}, 0.8f * diameter);
    tick.color = Theme::ink;

    auto& badge = disc.node().add<VisitedBadge>();
    badge.disc = &disc;
    badge.tick = &tick.node().add<CanvasGroup>();
    badge.tick->alpha = 0;
    badge.node().setActive(false);
    return badge;
}

void VisitedBadge::show(float tickDelay)
{
    node().setActive(true);
    fadeDisc(1);
    fadeTo(*tick, 1, Cadence::quick).delay(tickDelay);
}

void VisitedBadge::fadeDisc(float alpha)
{
    // Ends a fade that is still running, or two tweens would write the disc's alpha at once.
    killTweens(*disc);
    fadeTo(*disc, alpha, Cadence::quick);
}

} // namespace Kesto::MVC
