/*
 * Makes popups from the template named after their class and chains their timed stay through
 * completions: in, wait, out, destroy.
 */
#include "presentation/Popup.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "kernel/VLogger.h"

namespace Kesto::Extension {

void IPopup::showFor(float duration)
{
    if (duration <= 0)
        return animateIn({});
    // The node is destroyed only when the leaving animation completes, since doing it sooner would
    // cut the animation off.
    const auto leave = [this](Timer&) { animateOut({*this, [this] { node().destroy(); }}); };
    animateIn({*this, [this, duration, leave] { showTimer.init("Show Timer", duration, 0, leave).start(); }});
}

std::string popupTemplatePath(const std::type_info& popup)
{
    return "Prefabs/" + typeName(popup);
}

IPopup& createPopup(const std::type_info& popup, Node& parent)
{
    VLogger::debug(LogCategory::ui, "{0}", typeName(popup));
    return *engine().resources.instantiate(popupTemplatePath(popup), parent).get<IPopup>();
}

} // namespace Kesto::Extension
