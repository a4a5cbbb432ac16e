#pragma once

#include "presentation/Controller.h"
#include "presentation/ScreenModels.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto {
class MediaBundle;
}

namespace Kesto::MVC {

/// The offline switch with the state of the download, and two links. After a start with no network there is no media
/// bundle: the switch then shows the visitor's wish, and the sentence what is on the disk.
class Options2DUIView final : public View<OptionsUIModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void buildSwitch(Node& parent);
    void buildStatus(Node& parent);

    void materializeSelf() override;
    void dematerializeSelf() override;

    void updateStatus(bool animated);
    void updateProgress(const MediaBundle&);
    void progressTurnOn(bool on, bool showProgress, bool animated);

    void onPointerUp(float travel);
    void setOfflineMode(bool on);
    void dismiss();
    void onPrivacyClicked();
    void onAccessibilityClicked();

    Image* fadeOverlay = nullptr;
    CanvasGroup* content = nullptr;
    Image* toggleBackground = nullptr;
    Image* toggleHandle = nullptr;
    Text* description = nullptr;
    CanvasGroup* progress = nullptr;
    Image* progressForeground = nullptr;
    Text* progressDisplay = nullptr;
    Text* downloadSizeDisplay = nullptr;

    /// The handle's x when off; it is mirrored when on.
    float toggleOffPosition = 0;
    bool allowInteraction = true;
    Owner bundleWatch;
};

class Options2DUIController final : public Controller<OptionsUIModel, Options2DUIView, I2DUIController> {};

} // namespace Kesto::MVC
