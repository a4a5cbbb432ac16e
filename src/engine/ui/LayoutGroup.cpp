/*
 * Arranges child rectangles in a row or column. `measure` collects a slot for each child that
 * takes part and lets `shareRoom` divide what is left among the flexible ones; `layOut` then
 * places the slots, while `preferredSize` only adds them up. Both use the same measuring, so a
 * fitter and the group agree on sizes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

namespace Kesto {

namespace {

Vec2 fitted(const Node& child, Vec2 size)
{
    const auto* fitter = child.get<ContentSizeFitter>();
    // Parents are laid out first, so the child's own fitter has not run yet; its result is worked
    // out in advance.
    return fitter && fitter->isEnabled() ? fitter->fitted(size) : size;
}

} // namespace

LayoutGroup::LayoutGroup(Direction direction, float spacing, Padding padding)
    : direction(direction)
    , spacing(spacing)
    , padding(padding)
    , alignment(0, direction == Direction::row ? 0.5f : 1)
{
}

Vec2 LayoutGroup::preferredSize(float width) const
{
    return extentOf(measure(Vec2(width, unlimited) - padding.total())) + padding.total();
}

void LayoutGroup::layOut()
{
    const int axis = mainAxis();
    const Vec2 room = node().rect().size() - padding.total();
    const auto slots = measure(room);

    // Worked out from the top left, with y running down.
    const Vec2 lean(alignment.x, 1 - alignment.y);
    // Spare room goes before the first child by the alignment: 300 of room, 200 used and a lean of
    // 0.5 start it at 50.
    float cursor = (room - extentOf(slots))[axis] * lean[axis];
    for (const auto& [rect, size, flex] : slots) {
        Vec2 corner = (room - size) * lean;
        corner[axis] = cursor;
        corner += Vec2(padding.left, padding.top);
        cursor += size[axis] + spacing;

        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->sizeDelta = size;
        // Turns the corner into a pivot position with y running up. Corner (10, 20), size (100,
        // 40) and a central pivot give (60, -40).
        rect->anchoredPosition = Vec2(corner.x, -corner.y - size.y) + size * rect->pivot;
    }
}

std::vector<LayoutGroup::Slot> LayoutGroup::measure(Vec2 room) const
{
    const int across = 1 - mainAxis();
    // Unlimited room cannot be divided, so flexible children then count with their own size.
    const bool sharesRoom = room[mainAxis()] != unlimited;
    std::vector<Slot> slots;
    for (const auto& child : node().children()) {
        const auto* item = child->get<LayoutItem>();
        if (!child->isActive() || !child->hasRect() || (item && item->isIgnored))
            continue;

        Slot slot{&child->rect(), child->rect().size(), item && sharesRoom ? item->flex : 0};
        if (stretchesChildren && room[across] != unlimited)
            slot.size[across] = room[across];
        // Flexible children are fitted in `shareRoom`, once their share is known.
        if (slot.flex <= 0)
            slot.size = fitted(*child, slot.size);
        slots.push_back(slot);
    }
    shareRoom(slots, room[mainAxis()]);
    return slots;
}

void LayoutGroup::shareRoom(std::vector<Slot>& slots, float room) const
{
    const int axis = mainAxis();
    // One spacing extra, because the loop takes one off per slot though there is one gap fewer.
    // Room 300, spacing 10, a fixed child of 100 and flexes 1 and 2 leave 180, shared as 60 and
    // 120.
    float spare = room + spacing;
    float totalFlex = 0;
    for (const Slot& slot : slots) {
        spare -= spacing + (slot.flex > 0 ? 0 : slot.size[axis]);
        totalFlex += slot.flex;
    }
    for (Slot& slot : slots) {
        if (slot.flex <= 0)
            continue;
        // When the fixed children overfill the room, flexible ones shrink to zero, not below.
        slot.size[axis] = std::max(spare, 0.0f) * slot.flex / totalFlex;
        // Only the cross size is taken from the fitter, so the share along the main axis stands.
        slot.size[1 - axis] = fitted(slot.rect->node(), slot.size)[1 - axis];
    }
}

Vec2 LayoutGroup::extentOf(const std::vector<Slot>& slots) const
{
    const int axis = mainAxis();
    Vec2 extent;
    for (const Slot& slot : slots) {
        extent[axis] += slot.size[axis] + (&slot == &slots.front() ? 0 : spacing);
        extent[1 - axis] = std::max(extent[1 - axis], slot.size[1 - axis]);
    }
    return extent;
}

} // namespace Kesto
