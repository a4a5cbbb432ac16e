#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Measurable.h"

#include <vector>

namespace Kesto {

class RectTransform;

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Padding all(float units) { return {units, units, units, units}; }
    static constexpr Padding symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 total() const { return {left + right, top + bottom}; }
};

/// Lines up its node's active children, from the left or from the top. Each keeps its size, or the one that its
/// ContentSizeFitter gives it. The group owns their anchors and positions: to animate one, tween its `localPosition`.
class LayoutGroup final : public Layout, public Measurable {
public:
    enum class Direction : std::uint8_t { row, column };

    explicit LayoutGroup(Direction direction, float spacing = 0, Padding padding = {});

    Direction direction;
    float spacing;
    Padding padding;
    /// Where the children sit when there is room to spare, as a pivot would say it. A row starts at the left middle
    /// and a column at the top left.
    Vec2 alignment;
    /// Makes every child as tall as a row, or as wide as a column.
    bool stretchesChildren = false;

    Vec2 preferredSize(float width) const override;
    void layOut() override;

private:
    struct Slot {
        RectTransform* rect;
        Vec2 size;
        float flex;
    };

    int mainAxis() const { return direction == Direction::row ? 0 : 1; }
    std::vector<Slot> measure(Vec2 room) const;
    void shareRoom(std::vector<Slot>&, float room) const;
    Vec2 extentOf(const std::vector<Slot>&) const;
};

/// Makes a child of a layout group an exception.
class LayoutItem final : public Component {
public:
    /// Above 0 the child takes this share of the length that the others leave, in place of its own.
    float flex = 0;
    /// The group leaves the child alone: a background, a badge.
    bool isIgnored = false;
};

} // namespace Kesto
