#pragma once

#include "elements/hotspot/HotspotModel.h"
#include "engine/tween/Tween.h"
#include "presentation/View.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto::MVC {

class HotspotPhotoPanel;
class HotspotTextCard;
class HotspotVideoPanel;

/// A hotspot's content on the phone: one of four panels and a close button. Behind a text, a photo or a video the
/// scene is blurred and stands still; a panorama is the scene itself, so its panel is only a caption.
class Hotspot2DUIView final : public View<HotspotModel>, public I2DUIView {
public:
    Button* closeButton = nullptr;
    HotspotVideoPanel* videoPanel = nullptr;

    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;
    /// Until the screen is next shown.
    void stopCatchingInput() { modalGroup->blocksRaycasts = false; }

private:
    void materializeSelf() override;
    void dematerializeSelf() override;

    bool shows(QKContent::MediaType type) const { return model && model->mediaType == type; }
    void hidePanels();
    void playOpenSequence(Completion onComplete);
    void playHideSequence(Completion onComplete);
    Sequence fade(float alpha, float duration);

    Image* blurOverlay = nullptr;
    Image* fadeOverlay = nullptr;
    CanvasGroup* modalGroup = nullptr;
    HotspotTextCard* textPanel = nullptr;
    HotspotPhotoPanel* photoPanel = nullptr;
    HotspotTextCard* panoramaPanel = nullptr;
    Sequence currentSequence;
};

} // namespace Kesto::MVC
