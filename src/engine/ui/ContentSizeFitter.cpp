/*
 * Asks the node's content for its preferred size, caps it and applies it to the fitted axes only.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"

namespace Kesto {

Vec2 ContentSizeFitter::fitted(Vec2 size) const
{
    const Measurable* content = node().get<LayoutGroup>();
    if (!content)
        content = node().get<Measurable>();
    if (!content)
        return size;

    // When only the height is fitted, the content is measured at the present width, so wrapped
    // content gets the height it needs there.
    const Vec2 preferred = glm::min(content->preferredSize(fit == Fit::height ? size.x : maxSize.x), maxSize);
    return {fit == Fit::height ? size.x : preferred.x, fit == Fit::width ? size.y : preferred.y};
}

void ContentSizeFitter::layOut()
{
    RectTransform& rect = node().rect();
    const Vec2 size = fitted(rect.size());
    // An unchanged size spares the group a second layout.
    if (size == rect.size())
        return;
    rect.setSize(size);
    // A group that was added first has placed the children in the old rectangle.
    if (auto* group = node().get<LayoutGroup>(); group && group->isLive())
        group->layOut();
}

} // namespace Kesto
