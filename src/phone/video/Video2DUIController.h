#pragma once

#include "input/IControllerModule.h"
#include "phone/video/Video2DUIView.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

/// The phone's controls of a stop's or a moment's video. A tap on the picture brings them in or sends them away.
class Video2DUIController final : public Controller<VideoUIModel, Video2DUIView, I2DUIController> {
private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void handleBackgroundHit();
    void handleEnterVR();
    void handleSkipVideo();
    void cancelUnderCover(const std::shared_ptr<VideoUIModel>& skipped);
    void handlePointerState(const ControllerState&);
    void checkForScreenAwaken(const ControllerState&);

    Owner pointerObserver;
};

} // namespace Kesto::MVC
