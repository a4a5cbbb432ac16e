#pragma once

#include "phone/actions/CallsToAction.h"
#include "presentation/Controller.h"

namespace Kesto {
class CanvasGroup;
}

namespace Kesto::MVC {

/// Offers the location's calls to action to a visitor who has explored for a while. With no network, or for a
/// registered visitor, it dismisses itself unseen, since it hides the display for as long as it is open.
class ActNow2DView final : public View<ActNowModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void dematerializeSelf() override { registrationWatch.dropCallbacks(); }

    CanvasGroup* canvasGroup = nullptr;
    CallToActionButtons buttons;
    Owner registrationWatch;
};

class ActNow2DController final : public Controller<ActNowModel, ActNow2DView, I2DUIController> {};

} // namespace Kesto::MVC
