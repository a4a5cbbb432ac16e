#pragma once

#include "bus/UIMessages.h"
#include "bus/VideoMessages.h"
#include "elements/InteractiveElementController.h"
#include "elements/ViewingTracker.h"
#include "elements/moment/TriggerView.h"
#include "kernel/Timer.h"

namespace Kesto::MVC {

/// A 360 moment. While it has the focus it previews its video in place of the stop's sound; a click plays the video
/// around the visitor, who comes back facing the sphere.
class TriggerController final : public InteractiveElementController<TriggerModel, TriggerView> {
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;
    void onStateChange(State previous, State current) override;
    void trackState(State) override;

    void handleSceneDidChange(Notify::SceneDidChange&);
    void handleVideoStateChanged(Notify::StateChanged&);
    void handleOwnVideoState(Notify::VideoState);
    void handleRequestUI(Notify::RequestUI&);
    void handleDismissUI(Notify::DismissUI&);
    void handleFocusObject(Notify::FocusObject&);
    void handleUnfocusObject(Notify::UnfocusObject&);
    void handlePointerState(PointerState);

    void showViewMode(ViewMode);
    void addEventTriggerListeners(ViewMode);
    void removeEventTriggerListeners();
    void onPointerDown();
    void onPointerCrossing(State);
    void onPointerClick();
    void playPanoramaVideo();

    void startPreviewVideo();
    void stopPreviewVideo();

    Handle<KestoVideoPlayer> panoramaVideoPlayer;
    Handle<KestoVideoPlayer> triggerSphereVideoPlayer;
    Timer previewTimer;
    bool isPreviewing = false;
    ViewingTracker viewing;
};

} // namespace Kesto::MVC
