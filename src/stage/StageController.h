#pragma once

#include "presentation/UIRegistry.h"

namespace Kesto::Analytics {
class Entry;
}

namespace Kesto::MVC {

class PanoramaController;

/// The ids that the app was started with; 0 stands for none.
struct StageModel : Model {
    StageModel(int institutionId, int locationId, int stopId)
        : institutionId(institutionId)
        , locationId(locationId)
        , stopId(stopId)
    {
    }

    int institutionId;
    int locationId;
    int stopId;
};

class StageView final : public View<StageModel> {};

/// The 3D scene of a location: it has a presenter for each stop, keeps the current one and its neighbours loaded, and
/// owns the registry of the VR panels.
///
/// A scene change is `PrepareForSceneChange`, `SceneWillChange` and `SceneDidChange`, each posted when the one before
/// has finished, so any receiver can hold it. One change runs at a time.
class StageController final : public Controller<StageModel, StageView> {
public:
    StageController();
    ~StageController() override;

    /// None without a current stop.
    std::shared_ptr<SceneInfo> currentSceneInfo() const;
    bool isChangingScene() const { return phase == Phase::changingScene; }

    UIRegistry registry{*this, ViewMode::vr};

private:
    enum class Phase { outsideLocation, atStop, changingScene };

    struct Navigation {
        Notify::NavigateToScene::Mode mode;
        int sceneValue;
    };

    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;
    void loadPanels();

    void handleEnterLocation(Notify::EnterLocation&);
    bool handleExitLocation(Notify::ExitLocation&);
    void exitLocationCompletion();
    void abandonNavigation();
    void destroyPresenters();

    void handleNavigateToScene(Notify::NavigateToScene&);
    PanoramaController* findPanoController(Navigation) const;
    void navigateTo(PanoramaController* target);
    void startSceneChange(PanoramaController& target);
    void completeSceneChange(PanoramaController& target);
    void endSceneChange(PanoramaController* previous);
    void preload(int currentIndex);

    void handleMainContentPresented();
    void warnOfMobileData();
    void handleRequestMediaCaching(Notify::RequestMediaCaching&);

    /// In the order of the stops. They are not children: the stage decides when each is materialized.
    std::vector<std::unique_ptr<PanoramaController>> panoControllers;
    PanoramaController* currentPano = nullptr;
    /// The visit of the stop presented last.
    Pooled<Analytics::Entry> sceneVisited;

    /// Outside a location from the moment that the visitor asks to leave it.
    Phase phase = Phase::outsideLocation;
    /// Owns the steps of the change under way, so that it can be abandoned.
    Owner runningChange;
    /// The last one that arrived during that change.
    std::optional<Navigation> waitingNavigation;
};

} // namespace Kesto::MVC
