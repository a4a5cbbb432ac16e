/*
 * Makes the text of its node a raycast target, then looks up the link under each click and opens
 * its address on the device. Awake throws without a Text, so the click handler can rely on one.
 */
#include "input/triggers/KestoOpenHyperLink.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ports/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "kernel/KestoException.h"

namespace Kesto {

void KestoOpenHyperLink::awake()
{
    Text* text = node().get<Text>();
    if (!text)
        throw KestoException("No text for the links of " + node().path());
    text->raycastTarget = true;
}

void KestoOpenHyperLink::onPointerClick(const PointerEvent& event)
{
    const auto point = pointIn(node(), event.aim);
    if (const auto link = point ? node().get<Text>()->linkAt(*point) : std::nullopt)
        engine().ports.device->openUrl(*link);
}

} // namespace Kesto
