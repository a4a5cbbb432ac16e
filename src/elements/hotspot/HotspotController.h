#pragma once

#include "bus/UIMessages.h"
#include "bus/VideoMessages.h"
#include "elements/InteractiveElementController.h"
#include "elements/ViewingTracker.h"
#include "elements/hotspot/HotspotView.h"

namespace Kesto::MVC {

/// An icon that previews its content while it has the focus, and opens the detail screen of the current view mode.
/// While a screen or a video covers the stop it is hidden and blocked, so that no pointer brings it back.
class HotspotController final : public InteractiveElementController<HotspotModel, HotspotView> {
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;
    void trackState(State) override;

    void handleSceneDidChange(Notify::SceneDidChange&);
    void handleVideoStateChanged(Notify::StateChanged&);
    void handleRequestUI(Notify::RequestUI&);
    void handleDismissUI(Notify::DismissUI&);
    void handleFocusObject(Notify::FocusObject&);
    void handleUnfocusObject(Notify::UnfocusObject&);
    void handleBackgroundHit();
    void handlePointerState(PointerState);

    void onPointerDown();
    void onPointerClick();

    void block();
    void unblock();
    void track(Notify::TrackedState) const;

    ViewingTracker viewing;
    PointerState currentPointerState = PointerState::undefined;
    /// Until the finger that hit the background has lifted.
    bool isBackgroundHit = false;
};

} // namespace Kesto::MVC
