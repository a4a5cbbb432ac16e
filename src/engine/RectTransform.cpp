/*
 * A rectangle is found by recursion up the tree: size() and pivotInParent() ask parentBounds(),
 * which asks the parent's bounds(), which needs the parent's own size().
 */
#include "engine/RectTransform.h"

#include "engine/Node.h"

namespace Kesto {

void RectTransform::awake()
{
    node().rectTransform = this;
}

Vec2 RectTransform::size() const
{
    // With equal anchors the box has no extent, so the parent would add nothing and the climb
    // through the ancestors is spared.
    if (anchorMin == anchorMax)
        return sizeDelta;
    return parentBounds().size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::setSize(Vec2 newSize)
{
    sizeDelta = newSize - parentBounds().size() * (anchorMax - anchorMin);
}

Rect RectTransform::bounds() const
{
    const Vec2 extent = size();
    // A 100 by 40 rectangle with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
    const Vec2 corner = -extent * pivot;
    return {corner, corner + extent};
}

Rect RectTransform::parentBounds() const
{
    const Node* parent = node().parent();
    return parent && parent->hasRect() ? parent->rect().bounds() : Rect();
}

Vec2 RectTransform::pivotInParent() const
{
    const Rect parent = parentBounds();
    return parent.min + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

void RectTransform::setOffsets(Vec2 min, Vec2 max)
{
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::stretch(float margin)
{
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    // A margin of 10 makes sizeDelta -20, so a parent 200 wide gives a width of 180.
    setOffsets(Vec2(margin), Vec2(-margin));
}

} // namespace Kesto
