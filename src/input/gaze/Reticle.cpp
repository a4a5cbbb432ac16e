/*
 * Draws the mark and the beam for what the RayPointer on the same node hits. `update` reads the
 * hit, decides whether it counts as interactive, and moves `widening` towards 1 or 0.
 * `setReticleState` tweens `stateColor` independently of that. `draw` brings both together: `ring`
 * turns them into a quad, and `updateBeam` refills the line's points.
 */
#include "input/gaze/Reticle.h"

#include "core/Cadence.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "input/gaze/RayPointer.h"
#include "presentation/Theme.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Kesto {

using Notify::ReticleState;

namespace {

constexpr Color neutralColor = Theme::text;
constexpr Color focusedColor = Theme::accent;
constexpr Color hiddenColor = neutralColor.withAlpha(0);

// Degrees of the view.
constexpr float dotRadius = 0.36f;
constexpr float ringRadius = 1.7f;
constexpr float haloWidth = 0.12f;

constexpr float haloAlpha = 0.45f;
constexpr float beamAlpha = 0.8f;
constexpr float beamWidth = 0.006f;
constexpr float longestBeam = 3;
constexpr float farthest = 2000;

/// A dark edge, for a white reticle on a white sky.
Quad haloOf(Quad ring)
{
    ring.rect = {ring.rect.min - haloWidth, ring.rect.max + haloWidth};
    ring.cornerRadius += haloWidth;
    // An outline grows on both of its sides, from 0.36 to 0.6. Zero stays zero, since it stands
    // for the filled dot.
    ring.outlineWidth += ring.outlineWidth > 0 ? 2 * haloWidth : 0;
    // Scaled by the ring's own alpha, so that the edge fades along with it.
    ring.color = Theme::ink.withAlpha(haloAlpha * ring.color.a);
    return ring;
}

} // namespace

Reticle& Reticle::addPointer(Node& parent, Node& rayNode)
{
    Node& node = parent.addChild("Reticle");
    // Added before the Reticle, whose `awake` looks it up.
    node.add<RayPointer>(rayNode);
    return node.add<Reticle>();
}

void Reticle::awake()
{
    pointer = node().get<RayPointer>();
    beam = &node().add<LineRenderer>();
    beam->width = beamWidth;
    beam->order = {Depth::world, beamSortingOrder};
}

void Reticle::setReticleState(ReticleState state)
{
    // Looked up by the numeric value of the state, so the order must match the enum's. A value
    // past the end changes nothing.
    constexpr Color colors[] = {neutralColor, focusedColor, hiddenColor};
    if (std::size_t(state) >= std::size(colors))
        return;
    // Otherwise an earlier tween that is still running would write `stateColor` too.
    killTweens(*this);
    tween(*this, stateColor, colors[std::size_t(state)], Cadence::normal);
}

void Reticle::appearAfter(float seconds)
{
    isShown = false;
    setReticleState(ReticleState::normal);
    delayedCall(node(), seconds, [this] { isShown = true; });
}

void Reticle::update()
{
    followHit();
    const float step = engine().time.delta / Cadence::quicker;
    // A full change takes `Cadence::quicker`. The clamp ends on exactly 0 or 1, which the
    // comparison in `isSteady` relies on.
    widening = std::clamp(widening + (overInteractive ? step : -step), 0.0f, 1.0f);
}

void Reticle::followHit()
{
    const Handle<Node> hit = pointer->pointer().hit().node;
    const bool hides = hit && hit->tag == Tag::hideReticle;
    overInteractive = hit && !hides && hit->tag != Tag::nonInteractive && pointer->pointer().isOverInteractive();

    // The colour is touched only when the hit node changes, so a state set from elsewhere, such as
    // hidden during a fade, lasts while the pointer rests on one node. Going from nothing to an
    // ordinary node leaves it alone as well.
    const Handle<Node> previous = std::exchange(hovered, hit);
    if (previous == hit)
        return;
    if (hides)
        setReticleState(ReticleState::hidden);
    else if (previous)
        setReticleState(ReticleState::normal);
}

Vec3 Reticle::position() const
{
    const PointerHit& hit = pointer->pointer().hit();
    // With no hit, or one beyond 2000 units, the point lies 2000 along the ray.
    return pointer->ray().at(hit ? std::min(hit.distance, farthest) : farthest);
}

Quad Reticle::ring() const
{
    const Vec3 fromEye = position() - pointer->ray().origin;
    // The length that one degree spans at this distance, about 0.035 at 2 units. Scaling by it
    // keeps the apparent size the same near and far.
    const float unitsPerDegree = glm::length(fromEye) * glm::radians(1.0f);
    const float radius = std::lerp(dotRadius, ringRadius, glm::smoothstep(0.0f, 1.0f, widening));
    // The alphas multiply: an override of 0.3 over a state faded to 0.5 gives 0.15, and over a
    // hidden one 0.
    const Color tint = colorOverride ? colorOverride->withAlpha(colorOverride->a * stateColor.a) : stateColor;
    return {
        .transform = composeTransform(position(), pointer->rayNode->worldRotation(), Vec3(unitsPerDegree)),
        .rect = {Vec2(-radius), Vec2(radius)},
        .color = tint,
        .cornerRadius = radius,
        .outlineWidth = widening > 0 ? dotRadius : 0,
    };
}

void Reticle::draw(DrawList& list)
{
    // Here, since a hand may move after the pointer's update. The beam is drawn next.
    updateBeam();
    if (!isShown)
        return;
    const Quad shape = ring();
    list.openWorldLayer(position(), {Depth::overCover});
    list.add(haloOf(shape));
    list.add(shape);
}

void Reticle::updateBeam()
{
    // Emptied first, so that the early return below leaves no beam from the frame before.
    beam->points.clear();
    const Node* origin = pointer->rayNode->find(beamOrigin);
    if (!isShown || !origin || !origin->isActiveInHierarchy())
        return;
    const Mat4 toLocal = glm::inverse(node().worldTransform());
    const Vec3 from = transformPoint(toLocal, origin->worldPosition());
    const Vec3 way = transformPoint(toLocal, position()) - from;
    // Cut to `longestBeam`: with the target 10 away in the node's space, the beam covers the first
    // 3.
    beam->points = {from, from + normalized(way) * std::min(glm::length(way), longestBeam)};
    beam->color = stateColor.withAlpha(stateColor.a * beamAlpha);
}

} // namespace Kesto
