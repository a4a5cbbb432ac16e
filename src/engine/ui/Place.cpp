/*
 * Turns a `Place` into a rectangle's anchors, pivot, size and position. Each axis is worked out
 * alone: one whose anchors lie apart takes its length from the insets, the other from `size`.
 */
#include "engine/ui/Place.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace Kesto {

namespace {

Rect anchorBox(Anchor anchor)
{
    switch (anchor) {
    case Anchor::topStretch:
        return {{0, 1}, {1, 1}};
    case Anchor::middleStretch:
        return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::bottomStretch:
        return {{0, 0}, {1, 0}};
    case Anchor::leftStretch:
        return {{0, 0}, {0, 1}};
    case Anchor::rightStretch:
        return {{1, 0}, {1, 1}};
    case Anchor::fill:
        return {{0, 0}, {1, 1}};
    // The nine points must stay first in the enum: `right` is 5, so column 2 and row 1 give (1,
    // 0.5).
    default:
        // The nine points are listed as they are read.
        const Vec2 point = Vec2(int(anchor) % 3, 2 - int(anchor) / 3) / 2.0f;
        return {point, point};
    }
}

} // namespace

Place Place::within(float left, float top, float right, float bottom)
{
    return {.inset = {left, bottom}, .farInset = {right - left, top - bottom}};
}

void Place::applyTo(Node& node) const
{
    RectTransform& rect = node.rect();
    const Rect anchors = anchorBox(anchor);
    rect.anchorMin = anchors.min;
    rect.anchorMax = anchors.max;
    rect.pivot = anchors.center();
    for (const int axis : {0, 1}) {
        if (anchors.size()[axis] > 0) {
            // `within(10, 0, 30, 0)` has inset 10 and far inset 20: 40 narrower than the parent
            // and moved 10 left.
            rect.sizeDelta[axis] = -2 * inset[axis] - farInset[axis];
            rect.anchoredPosition[axis] = -farInset[axis] / 2;
        } else {
            rect.sizeDelta[axis] = size[axis];
            rect.anchoredPosition[axis] = anchors.min[axis] == 1 ? -inset[axis] : inset[axis];
        }
    }
}

Node& box(Node& parent, std::string name, const Place& place)
{
    Node& node = parent.addChild(std::move(name));
    place.applyTo(node);
    return node;
}

void movePivot(Node& node, Vec2 pivot)
{
    RectTransform& rect = node.rect();
    // Uses the old pivot, so it comes first: with a delta of 100, going from 0.5 to 1 adds 50.
    rect.anchoredPosition += rect.sizeDelta * (pivot - rect.pivot);
    rect.pivot = pivot;
}

} // namespace Kesto
