#pragma once

#include "presentation/Popup.h"

namespace Kesto {
class CanvasGroup;
class Text;
} // namespace Kesto

namespace Kesto::UI {

/// A line of text straight ahead of its parent, which rises as it comes and rises further as it goes.
class VRPopup final : public Extension::IPopup {
public:
    void buildTemplate();

    void init(const std::string& text) override;
    void animateIn(Completion onComplete) override { animate(0, 1, std::move(onComplete)); }
    void animateOut(Completion onComplete) override { animate(rise, 0, std::move(onComplete)); }

private:
    static constexpr float rise = 20;

    void animate(float height, float alpha, Completion onComplete);

    Text* textUI = nullptr;
    CanvasGroup* uiGroup = nullptr;
};

} // namespace Kesto::UI
