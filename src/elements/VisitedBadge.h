#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kesto {
class CanvasGroup;
class Image;
} // namespace Kesto

namespace Kesto::MVC::inline InteractiveElements {

/// The tick on an element that has been opened. It starts hidden.
class VisitedBadge final : public Component {
public:
    static VisitedBadge& build(Node& parent, Vec2 position, float diameter);

    /// The disc fades in at once, and the tick after `tickDelay`.
    void show(float tickDelay);
    void fadeDisc(float alpha);

private:
    Image* disc = nullptr;
    CanvasGroup* tick = nullptr;
};

} // namespace Kesto::MVC::inline InteractiveElements
