#pragma once

#include "engine/Math.h"

#include <string>

namespace Kesto {

class Node;

/// The point or edge of its parent that a rectangle holds on to. A "stretch" spans the parent along that edge.
enum class Anchor : std::uint8_t {
    topLeft,
    top,
    topRight,
    left,
    center,
    right,
    bottomLeft,
    bottom,
    bottomRight,
    topStretch,
    middleStretch,
    bottomStretch,
    leftStretch,
    rightStretch,
    fill,
};

/// Where a rectangle goes: `{Anchor::topRight, {44, 44}, {16, 8}}`, or `{}` for all of the parent.
struct Place {
    Anchor anchor = Anchor::fill;
    /// Ignored along an axis that stretches.
    Vec2 size;
    /// Inwards from the anchored edge; from both edges along an axis that stretches; right or up from a centre.
    Vec2 inset;
    /// A further inset from the right or the top edge alone, along an axis that stretches. It may be negative.
    Vec2 farInset;

    /// All of the parent, less a margin of its own on each side.
    static Place within(float left, float top, float right, float bottom);

    /// The pivot is the anchored point, so that the rectangle grows away from it.
    void applyTo(Node&) const;
};

/// An empty rectangle, to hold others.
Node& box(Node& parent, std::string name, const Place& = {});

/// Moves the pivot and leaves the rectangle where it is.
void movePivot(Node&, Vec2 pivot);

} // namespace Kesto
