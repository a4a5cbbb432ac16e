#pragma once

#include "core/LanguageName.h"
#include "core/States.h"
#include "engine/Math.h"
#include "engine/ports/Device.h"
#include "kernel/Lifecycle.h"
#include "kernel/Observable.h"

namespace Kesto {

class Configuration;

namespace MVC {
class SceneInfo;
}

/// The state that many parts of the app read and a few write. Main thread.
class GlobalState final : public Owner, public ILifecycle {
public:
    struct Language {
        LanguageName language;
        bool isDefault = false;
    };

    explicit GlobalState(const Configuration&);

    void transitionToState(LifecycleState) override;
    void awake() override;

    /// Replaces the fonts and the choices with those of a location, and makes its default language the current one.
    void loadLanguages(const std::vector<Language>&);
    /// The name of the font to set that language in; the Latin one for a language that the location does not offer.
    std::string getFontAsset(LanguageName) const;
    std::string currentFontAsset() const { return getFontAsset(languageType); }

    Observable<ApplicationRunState> applicationRunState;
    /// Pitch, yaw and roll in degrees from 0 to 360, written every frame.
    Observable<Vec3> headOrientationHF;
    /// Follows `headOrientationHF` only when that moves by more than a degree in one step.
    Observable<Vec3> headOrientationLF;
    Observable<Vec3> headOffsetRotation;
    Observable<Vec3> headForwardVector;
    /// Kept up in VR only.
    Observable<LookPitchState> lookPitchState;
    Observable<ViewMode> viewMode{ViewMode::phone};
    Observable<InputType> inputType{InputType::touch};
    Observable<bool> offlineEnabled;
    Observable<int> mainAudioPauseRequests;
    Observable<std::shared_ptr<MVC::SceneInfo>> currentScene;
    Observable<LanguageName> languageType;
    Observable<AppState> appState;
    Observable<LocationInfo> locationInfo;
    Observable<Orientation> orientation;
    Observable<ScreenOrientation> screenOrientation{ScreenOrientation::landscapeLeft};
    bool isMobileKeyboardActive = false;
    /// In the order of the content.
    std::vector<LanguageName> languageChoices;

private:
    void updateLowFrequencyOrientation(Vec3 previous, Vec3 current);
    void updateLookPitchState(float previousPitch, float pitch);
    void addLanguage(LanguageName);
    bool hasFont(LanguageName) const;

    const Configuration& config;
    LifecycleState state = LifecycleState::created;
    std::vector<LanguageName> languagesWithFont;
};

} // namespace Kesto
