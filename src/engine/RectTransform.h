#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kesto {

/// A node's UI rectangle, in canvas units with y up; get it with `Node::rect()`. The node's origin is the pivot.
/// Everything is worked out from the parent's rectangle when asked for, so there is nothing to keep up to date.
class RectTransform final : public Component {
public:
    /// Corners of the anchor box, as fractions of the parent's rectangle.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point that the node scales and turns about, as a fraction of this rectangle.
    Vec2 pivot{0.5f};
    /// From the pivot's place in the anchor box to the pivot.
    Vec2 anchoredPosition;
    /// How much larger than the anchor box this rectangle is.
    Vec2 sizeDelta;

    Vec2 size() const;
    void setSize(Vec2);
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }

    /// The rectangle in the node's own space.
    Rect bounds() const;
    /// The parent's rectangle in the parent's space; a point when it has none.
    Rect parentBounds() const;
    Vec2 pivotInParent() const;

    /// From the anchor box's bottom-left corner to this rectangle's, and the same for the top-right corners.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);

    /// Covers the parent's rectangle, less `margin` on every side.
    void stretch(float margin = 0);

private:
    void awake() override;
};

} // namespace Kesto
