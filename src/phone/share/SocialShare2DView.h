#pragma once

#include "phone/share/SocialShareModel.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

/// Has no looks: it hands its model to the system's share sheet and dismisses itself at once.
class SocialShare2DView final : public View<SocialShareModel>, public I2DUIView {
public:
    void setVisibility(bool visible, Completion onComplete) override;
};

class SocialShare2DController final : public Controller<SocialShareModel, SocialShare2DView, I2DUIController> {};

} // namespace Kesto::MVC
