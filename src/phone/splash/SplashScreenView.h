#pragma once

#include "core/States.h"
#include "phone/presets/KestoPreset.h"
#include "phone/splash/SplashScreenModel.h"
#include "presentation/Controller.h"

namespace Kesto {
class AssetPicture;
class CanvasGroup;
class LoadingRing;
} // namespace Kesto

namespace Kesto::MVC {

/// What shows while the app starts: the logo with a status line, or the chosen institution's cover. A cover that is
/// dismissed early stays until its title and picture have had their six seconds.
class SplashScreenView final : public View<SplashScreenModel>, public I2DUIView, public IPresetable {
public:
    static std::string statusString(AppState);

    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;
    std::vector<KestoPreset*> getKestoPresets() override;

private:
    void buildLogoLook();
    void buildCoverLook();

    void materializeSelf() override;
    void dematerializeSelf() override;
    void loadLayout(bool isLandscape);

    void showLogo(Completion onComplete);
    void hideLogo(Completion onComplete);
    void handleAppStateChange(AppState previous, AppState current);

    void showCover();
    void loadCover();
    void animateCoverImage();
    Routine hideCover(Completion onComplete);

    SceneObjectPreset pellmarkSplashRoot;
    ImagePreset background;
    ImagePreset logo;
    CanvasGroup* logoGroup = nullptr;
    RichTextPreset statusMessage;
    RichTextPreset versionName;

    SceneObjectPreset coverImageSplashRoot;
    CanvasGroup* coverImageCanvasGroup = nullptr;
    ImagePreset coverImageComponent;
    AssetPicture* coverPicture = nullptr;
    RichTextPreset institutionTitle;
    ImagePreset loadingIcon;
    LoadingRing* ring = nullptr;

    /// Owns the status observer or the cover's loads, until that look is hidden.
    Owner showing;
    bool isScrollingAnimationFinished = false;
};

class SplashScreenController final : public Controller<SplashScreenModel, SplashScreenView, I2DUIController> {};

} // namespace Kesto::MVC
