#pragma once

#include "bus/UIMessages.h"
#include "bus/VideoMessages.h"
#include "elements/InteractiveElementController.h"
#include "elements/ViewingTracker.h"
#include "elements/positional/PositionalMediaView.h"

namespace Kesto {
struct PointerEvent;
}

namespace Kesto::MVC {

/// A photo or a video on a plane. Its video silences the narration, and gives way to any other video.
class PositionalMediaController final : public InteractiveElementController<PositionalMediaModel, PositionalMediaView> {
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void handleSceneDidChange(Notify::SceneDidChange&);
    void handleVideoStateChanged(Notify::StateChanged&);
    void handleOwnVideoState(Notify::VideoState);
    void handleSceneUncovered();
    void handleFocusChange(const Handle<Node>& target, State);
    void handleActivateObject();
    void handleRequestUI(Notify::RequestUI&);
    void handleDismissUI(Notify::DismissUI&);

    void addPointerListeners();
    void onBackgroundUp(const PointerEvent&);
    void onMediaPlaneCrossing(bool isEntering);
    void onTap();

    /// `onStarted` runs before the reticle hides and the video's record gets its use.
    void play(std::function<void()> onStarted = {});
    void hideContent();
    void recordUse();

    ViewingTracker viewing;
    double downTime = 0;
};

} // namespace Kesto::MVC
