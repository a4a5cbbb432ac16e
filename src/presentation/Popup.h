#pragma once

#include "engine/Component.h"
#include "kernel/Timer.h"

#include <string>
#include <typeinfo>

// Short texts that show for a while and remove themselves.
namespace Kesto::Extension {

class IPopup : public Component {
public:
    virtual void init(const std::string& text) = 0;
    virtual void animateIn(Completion onComplete) = 0;
    virtual void animateOut(Completion onComplete) = 0;

    /// Animates in, stays for `duration`, animates out and destroys its node. With no duration it stays.
    void showFor(float duration);

    /// Counts the stay from the moment the popup is in.
    Timer showTimer;
};

/// "Prefabs/" and the class's name.
std::string popupTemplatePath(const std::type_info&);
IPopup& createPopup(const std::type_info&, Node& parent);

namespace Create {

template<std::derived_from<IPopup> Popup>
Popup& create(Node& parent)
{
    return static_cast<Popup&>(createPopup(typeid(Popup), parent));
}

template<std::derived_from<IPopup> Popup>
void show(Node& parent, const std::string& text, float duration)
{
    IPopup& popup = create<Popup>(parent);
    popup.init(text);
    popup.showFor(duration);
}

/// Plays the leaving of a fresh popup and then takes the popup off its node, which stays. It knows nothing of those
/// that `show` made.
template<std::derived_from<IPopup> Popup>
void hide(Node& parent)
{
    IPopup& popup = create<Popup>(parent);
    popup.animateOut({popup, [&popup] { popup.remove(); }});
}

} // namespace Create

} // namespace Kesto::Extension
