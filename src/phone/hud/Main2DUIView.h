#pragma once

#include "phone/actions/CallsToAction.h"
#include "presentation/View.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto {
class AudioSource;
class KestoEventTrigger;
} // namespace Kesto

namespace Kesto::MVC {

class SceneInfo;

/// A stop's title as the display sets it: always two lines, of which a short title leaves the first empty.
struct TitleLayout {
    explicit TitleLayout(const std::string& title);

    std::string text;
    bool isSingleLine;
};

/// The heads-up display: the controls that lie over a stop. It is hidden on two levels: the registry deactivates it at
/// once, while a tap on the scene or a quick pan only slides its pieces off the screen.
class Main2DUIView final : public View<MainUIModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

    /// Whether the pieces are on the screen, or on their way in.
    bool isShowing() const { return showing; }
    /// While the display is slid out, the counter waits to come in with it.
    void setInteractionsCounter(bool state);
    void updateInteractionsButton(std::string text);

    // What a template can bind to its buttons.
    void onPressBackButton();
    void onPressNextButton();
    void onPressPreviousButton();
    void onPressMenuButton();
    void onPressInfoButton();
    void onPressOptionsButton();
    void onPressVRModeButton();
    void onPressMapButton();
    void onPressCallToAction(std::size_t index);
    void onPressRegisterButton();
    void onPressWifiButton();
    void onPressStopTitleButton();

    KestoEventTrigger* interactionsCounterEventTrigger = nullptr;

private:
    /// A piece that leaves by an edge of the screen. Layouts own its place, so it moves by its local position.
    struct Sliding {
        Node* node = nullptr;
        Vec2 hiddenOffset;
        float delay = 0;

        void slide(bool in) const;
        void hideAtOnce() const;
    };

    void buildInvitations();
    void buildIcons();
    void buildTitle();
    void buildCounter();
    void addSliding(Selectable&, Vec2 hiddenOffset, float delay = 0);
    void blockPanningWhileHeld(Selectable&);

    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void setInfo();
    void setTitle();
    bool backCanBeEnabled() const;

    void show(bool in);
    void doShow(bool in);
    void handleBackgroundHit();
    void handleHeadOrientationHF(Vec3 previous, Vec3 current);
    void handleSceneDidChange();
    void handleDismissUI(Notify::DismissUI&);

    void handleAudioStarted();
    void setInfoIconPulse(bool active);
    Routine pulseInfoIcon(Handle<AudioSource>);
    void fadePulseRing();
    void stopRingTweens();

    void sceneSelected(const CollectionItem&);

    CanvasGroup* gradients = nullptr;
    Node* backButton = nullptr;
    CallToActionButtons callToActions;
    Node* mapButton = nullptr;
    Node* infoButtonGroup = nullptr;
    Image* infoButtonPulseRing = nullptr;
    Text* stopTitle = nullptr;
    Node* titleArrow = nullptr;
    Node* nextButton = nullptr;
    Text* interactionsCount = nullptr;
    Sliding interactionsCounter;
    /// All but the counter.
    std::vector<Sliding> slidingPieces;

    std::shared_ptr<SceneInfo> currentSceneInfo;
    Handle<AudioSource> currentAudioSource;
    RoutineHandle infoPulseRoutine;
    Owner registrationWatch;
    double lastBackgroundHit = 0;
    double lastViewModeChange = 0;
    double lastSceneChangeTime = 0;
    bool showing = false;
    bool isAnimatingOut = false;
    /// On the screen, or to come in with the next slide-in. One flag for both: with a second one for the slide-in, the
    /// counter could be left marked as shown but off the screen, where no later call would bring it in.
    bool isShowingInteractionCounter = false;
    bool canHideUI = true;
    bool isPanning = true;
};

} // namespace Kesto::MVC
