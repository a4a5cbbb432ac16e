#pragma once

#include "input/modules/HeadControllerModule.h"

namespace Kesto {

class Reticle;
class ViewCover;

/// The head of a phone that may be put into a viewer: it switches between Phone and VR mode.
///
/// The view mode changes at once, and the device follows behind a black cover. That cover is not the camera fade's, so
/// a switch and a fade never disturb each other. A switch takes over from the one before, wherever that has got to.
class CardboardHeadControllerModule final : public HeadControllerModule {
public:
    void buildTemplate();
    void init() override;

private:
    void frameUpdate() override;
    void onDisable() override { modeSwitch.dropCallbacks(); }

    void handleViewModeChanged(Notify::ChangeViewMode&);
    void setMode(ViewMode);
    Routine switchDevice(bool enableVR);
    Routine loadDevice(bool enableVR);
    void loadKeepingYaw(const std::string& device);

    Reticle* reticle = nullptr;
    ViewCover* switchCover = nullptr;
    Owner modeSwitch;
};

} // namespace Kesto
