#pragma once

#include "elements/InteractiveElementView.h"
#include "elements/hotspot/HotspotModel.h"

namespace Kesto {
class CanvasGroup;
class KestoEventTrigger;
class SphereCollider;
} // namespace Kesto

namespace Kesto::MVC {

class HotspotIcon;
class HotspotPreview;

/// A hotspot in the scene. A state may be entered while its stop is not shown, and is played when the stop is.
class HotspotView final : public InteractiveElementView<HotspotModel> {
public:
    void buildTemplate();

    void onPointerDown();
    void onVisitedState();

    KestoEventTrigger& iconTrigger() const;
    /// None for a hotspot of text, whose card takes no clicks, or of audio, which has no preview.
    KestoEventTrigger* previewTrigger() const;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;
    void onEnable() override;

    void onDefaultState(State previous) override;
    void onPanState(State previous) override;
    void onHoverState(State previous) override;
    void onHideState(State previous) override;

    void playRest();
    void setHoverPreviewState(bool isShowing);
    void updateHotspotFocus();

    SphereCollider* sphereCollider = nullptr;
    Node* rootTransform = nullptr;
    CanvasGroup* hoverCanvasGroup = nullptr;
    HotspotIcon* icon = nullptr;
    HotspotPreview* preview = nullptr;
};

} // namespace Kesto::MVC
