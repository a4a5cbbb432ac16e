#include "presentation/Popup.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "kernel/VLogger.h"

namespace Kesto::Extension {

void IPopup::showFor(float duration)
{
    const auto stay = [this, duration] {
        if (duration > 0)
            delayedCall(*this, duration, [this] { animateOutAndDestroy(); });
    };
    animateIn({*this, stay});
}

void IPopup::animateOutAndDestroy()
{
    animateOut({*this, [this] { node().destroy(); }});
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
