#pragma once

#include "engine/Component.h"
#include "engine/render/Quad.h"
#include "engine/ui/Measurable.h"

namespace Kesto {

class DrawList;

/// Where and how a graphic appears in this frame. The masks above it are in force already.
struct Painter {
    DrawList& list;
    /// The node's rectangle, in the node's own space.
    Rect bounds;
    Mat4 transform;
    /// Of all canvas groups above, multiplied.
    float alpha;
    /// Screen pixels that one unit of `bounds` covers. It changes from frame to frame while the node is being scaled.
    float pixelsPerUnit;

    /// Draws a quad whose `rect` is in the node's space; its transform and the inherited alpha are put in here.
    void add(Quad) const;
};

/// Something that a canvas draws in its node's rectangle, over the node's parent and earlier siblings.
/// The members are read anew every frame, so write or tween them freely.
class Graphic : public Component, public Measurable {
public:
    Color color;
    /// Whether the rectangle catches pointers, whatever the colour. Turn it off on decoration that lies over the scene
    /// or over a button that is not its ancestor.
    bool raycastTarget = true;
    /// Pointers are caught this far outside the rectangle too, to give a small picture a target that a finger can hit.
    float hitMargin = 0;

    virtual void paint(const Painter&) = 0;

    /// The rectangle's present size, unless the graphic knows better.
    Vec2 preferredSize(float width) const override;

protected:
    /// Gives the node its rectangle: an override calls it.
    void awake() override;
};

/// Catches pointers and draws nothing.
class HitArea final : public Graphic {
public:
    void paint(const Painter&) override {}
};

} // namespace Kesto
