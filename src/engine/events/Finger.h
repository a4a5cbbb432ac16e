#pragma once

#include "engine/Math.h"

namespace Kesto {

/// A finger on the screen, or the mouse with its left button held. Positions are pixels from the bottom left.
struct Finger {
    /// Whether a movement is more than the tremble of a finger that means to stay put.
    static bool exceedsSlop(Vec2 pixels);

    int id = 0;
    Vec2 position;
    Vec2 startPosition;
    /// Since the last `fingerSet`.
    Vec2 delta;
    /// It is over a screen canvas, or went down on one. UI in the world does not count.
    bool isOverUi = false;

    /// From the main camera through `position`.
    Ray ray() const;
};

} // namespace Kesto
