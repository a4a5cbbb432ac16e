/*
 * Sizes a node's rect to a ratio of width to height, starting from one of its own sides or from
 * the room in its parent.
 */
#include "engine/ui/AspectFitter.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

void AspectFitter::layOut()
{
    // The ratio is used as a divisor below, so 0, negative and non-finite values leave the rect as
    // it is.
    if (!std::isfinite(aspectRatio) || aspectRatio <= 0)
        return;

    RectTransform& rect = node().rect();
    if (mode == Mode::widthControlsHeight) {
        rect.setHeight(rect.size().x / aspectRatio);
    } else if (mode == Mode::heightControlsWidth) {
        rect.setWidth(rect.size().y * aspectRatio);
    } else {
        const Vec2 room = rect.parentBounds().size();
        const float atFullHeight = room.y * aspectRatio;
        // In a room of 200 by 100 with a ratio of 1, fitInParent gives 100 by 100 and the
        // remaining mode 200 by 200, which covers the parent.
        const float width = mode == Mode::fitInParent ? std::min(room.x, atFullHeight) : std::max(room.x, atFullHeight);
        rect.stretch();
        rect.setSize({width, width / aspectRatio});
    }
}

} // namespace Kesto
