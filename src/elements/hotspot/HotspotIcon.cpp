#include "elements/hotspot/HotspotIcon.h"

#include "core/Cadence.h"
#include "elements/ElementLooks.h"
#include "elements/VisitedBadge.h"
#include "engine/render/Material.h"
#include "engine/tween/AnimationCurve.h"
#include "input/triggers/KestoEventTrigger.h"
#include "presentation/widgets/Widgets.h"

#include <random>
#include <utility>

namespace Kesto::MVC {

namespace {

/// The ring's size when it lies just around the disc.
constexpr float snugRing = 0.4f;
constexpr float restingGlyphAlpha = 0.5f;

// Perspective enlarges what is far from the centre, which the scale makes up for.
const AnimationCurve scaleCurve{{{0, 1.12f}, {0.15f, 1}, {0.5f, 0.68f}}};
const AnimationCurve alphaCurve{{{0, 1}, {0.5f, 0.7f}}};

/// So that the hotspots of a stop do not pulse in step.
float randomPause()
{
    std::random_device random;
    return std::uniform_real_distribution(Cadence::instant, Cadence::longer)(random);
}

} // namespace

class HotspotIcon::Ring final : public Graphic {
public:
    float size = 0;
    float alpha = 0;

    void paint(const Painter& painter) override
    {
        if (alpha <= 0)
            return;
        material.setFloat("_Size", size);
        material.setFloat("_Alpha", alpha);
        // Only the part that the ring reaches, since blended area is what costs.
        painter.add({.rect = {painter.bounds.min * size, painter.bounds.max * size},
            .color = Theme::accent,
            .uv = {Vec2(0.5f - size / 2), Vec2(0.5f + size / 2)},
            .material = &material});
    }

private:
    Material material{"Ring"};
};

/// The pictogram and its glow, which is the pictogram again, painted as one: as opaque as the two over each other, for
/// the price of one draw.
class HotspotIcon::Glyph final : public Text {
public:
    /// Fades with the pictogram, but keeps its alpha when the distance from the gaze sets the pictogram's.
    float glowAlpha = 1;

    void paint(const Painter& painter) override
    {
        const float own = std::exchange(color.a, 1 - (1 - color.a) * (1 - glowAlpha));
        Text::paint(painter);
        color.a = own;
    }
};

HotspotIcon& HotspotIcon::build(Node& root, CanvasGroup& hoverGroup, float unit)
{
    Node& canvas = worldCanvas(root, "Icon", unit);
    auto& self = canvas.add<HotspotIcon>();
    self.unit = unit;
    self.rootTransform = &root;
    self.hoverCanvasGroup = &hoverGroup;
    self.iconCanvasGroup = &canvas.add<CanvasGroup>();

    self.ring = &box(canvas, "Ring", {Anchor::center, Vec2((diameter + 12) / snugRing)}).add<Ring>();
    self.ring->raycastTarget = false;

    Image& disc =
        shape(canvas, "Disc", Theme::ink.withAlpha(0.72f), {Anchor::center, Vec2(diameter)}, Image::fullyRound);
    disc.raycastTarget = true;
    // A full touch target even on the widest screens, where the scene is drawn smallest.
    disc.hitMargin = Theme::gap;
    self.eventTrigger = &disc.node().add<KestoEventTrigger>();
    shape(disc.node(), "Edge", Color::white(0.95f), {}, Image::fullyRound).outlineWidth = 1.75f;
    self.glyph = &box(disc.node(), "Glyph").add<Glyph>();
    styleAsIcon(*self.glyph, Icon::info, 22);
    self.badge = &VisitedBadge::build(canvas, Vec2(0.37f * diameter), 16);
    return self;
}

void HotspotIcon::setIcon(Icon pictogram)
{
    Kesto::setIcon(*glyph, pictogram);
}

void HotspotIcon::showDistanceFromGaze(float distance)
{
    node().localScale = Vec3(scaleCurve.evaluate(distance) * unit);
    glyph->color.a = alphaCurve.evaluate(distance);
}

void HotspotIcon::playDefault()
{
    startSequence();
    appear(Cadence::normal);
    fadeGlyph(restingGlyphAlpha);

    ring->size = snugRing;
    ring->alpha = 0;
    const float pause = randomPause();
    pulse = sequence(*this)
                .insert(pause, tween(*ring, ring->size, 0.75f, Cadence::dramaQueen))
                .insert(pause, fadeTo(*ring, 0.5f, Cadence::quicker))
                .insert(pause + Cadence::quicker, fadeTo(*ring, 0, Cadence::dramaQueen - Cadence::quicker))
                .loops(Tween::forever);
}

void HotspotIcon::playPan()
{
    startSequence();
    appear(Cadence::longer);
    fadeGlyph(1);
    moveRing(snugRing, 1, Cadence::longer);
}

void HotspotIcon::playHover()
{
    startSequence();
    appear(Cadence::longer);
    fadeGlyph(1);
    moveRing(1, 0, Cadence::longer);
}

void HotspotIcon::playPress()
{
    startSequence();
    appear(Cadence::normal);
    fadeGlyph(1);
    ring->size = snugRing;
    ring->alpha = 1;
    moveRing(1, 0, Cadence::normal);
}

void HotspotIcon::playVisited()
{
    startSequence();
    appear(Cadence::normal);
    fadeGlyph(restingGlyphAlpha);
    moveRing(1, 0, Cadence::normal);
    badge->show(Cadence::longer);
}

void HotspotIcon::playHide(Completion onHidden)
{
    startSequence();
    moveRing(0, 0, Cadence::longer);
    currentSequence.insert(0, fadeTo(*iconCanvasGroup, 0, Cadence::longer))
        .insert(0, fadeTo(*hoverCanvasGroup, 0, Cadence::longer))
        .onComplete(std::move(onHidden));
}

void HotspotIcon::startSequence()
{
    pulse.kill();
    currentSequence.kill();
    currentSequence = sequence(*this);
}

/// Part of every sequence that shows the icon, since any of them may cut the one short that began to.
void HotspotIcon::appear(float growSeconds)
{
    currentSequence.insert(0, fadeTo(*iconCanvasGroup, 1, Cadence::quick))
        .insert(0, fadeTo(*hoverCanvasGroup, 1, Cadence::quick))
        .insert(0, scaleTo(*rootTransform, rootScale, growSeconds));
}

void HotspotIcon::fadeGlyph(float alpha)
{
    currentSequence.insert(0, fadeTo(*glyph, alpha, Cadence::longer))
        .insert(0, tween(*glyph, glyph->glowAlpha, alpha, Cadence::longer));
}

void HotspotIcon::moveRing(float size, float alpha, float duration)
{
    currentSequence.insert(0, tween(*ring, ring->size, size, duration)).insert(0, fadeTo(*ring, alpha, duration));
}

} // namespace Kesto::MVC
