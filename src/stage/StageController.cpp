/*
 * Runs a location from entry to exit, apart from the scene changes themselves. Entering replaces
 * the old presenters with one for each stop, picks a language and posts a navigation to the
 * starting stop. When the main content has been presented, it begins a new visit record and
 * requests the main panel. Leaving first stops navigation, then fades the camera, and destroys the
 * presenters only when the exit note has completed. The phase ties these together: navigation
 * requests and presented content are ignored while it is outsideLocation.
 */
#include "stage/StageController.h"

#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "presentation/ScreenModels.h"
#include "services/MediaBundle.h"
#include "stage/PanoramaController.h"
#include "vr/hotspot/Hotspot3DUIView.h"
#include "vr/navigation/Main3DUINavigationView.h"
#include "vr/scenelist/SceneNav3DView.h"
#include "vr/video/Video3DUIView.h"

#include <algorithm>

namespace Kesto::MVC {

using namespace Notify;

namespace {

/// The language that the visitor last chose there if it is on offer, else the location's own.
void chooseLanguage(const QKContent::Location& location)
{
    // The choices must be loaded first, since both tests below read them. If the recorded language
    // is not offered, the current one stays when it is; otherwise the first choice wins. With
    // German and Spanish on offer, a record of French and a current English give German. With no
    // choices at all, the language is left alone.
    GlobalState& state = core().globalState;
    std::vector<GlobalState::Language> languages;
    languages.reserve(location.languageItems.size());
    for (const auto& item : location.languageItems)
        languages.push_back({item.language, item.isDefault});
    state.loadLanguages(languages);

    const auto isOffered = [&](LanguageName language) { return std::ranges::count(state.languageChoices, language); };
    if (isOffered(location.usageRecord->languageType))
        state.languageType = location.usageRecord->languageType;
    else if (!isOffered(state.languageType) && !state.languageChoices.empty())
        state.languageType = state.languageChoices.front();
}

} // namespace

// Defined here, where PanoramaController is a complete type; the header only declares it, and the
// vector of unique pointers needs the full type to delete its elements.
StageController::StageController() = default;
StageController::~StageController() = default;

std::shared_ptr<SceneInfo> StageController::currentSceneInfo() const
{
    return currentPano ? currentPano->sceneInfo : nullptr;
}

void StageController::initSelf()
{
    autoMaterializeChildControllers = false;
    loadPanels();
    addListener(&StageController::handleEnterLocation);
    addListener(&StageController::handleExitLocation);
    addListener(&StageController::handleNavigateToScene);
    addListener<MainContentPresented>(&StageController::handleMainContentPresented);
    addListener(&StageController::handleRequestMediaCaching);
}

void StageController::loadPanels()
{
    registry.assignController(UIType::main, load<Main3DUINavigationController>());
    registry.assignController(UIType::hotspot, load<Hotspot3DUIController>());
    registry.assignController(UIType::videoPlayer, load<Video3DUIController>());
    registry.assignController(UIType::sceneNavigation, load<SceneNav3DController>());
}

void StageController::materializeSelf()
{
    registry.materialize();
}

void StageController::dematerializeSelf()
{
    destroyPresenters();
    registry.dematerialize();
}

void StageController::handleEnterLocation(EnterLocation& note)
{
    destroyPresenters();
    const QKContent::Location& location = *note.location;
    location.usageRecord->addUsage();
    chooseLanguage(location);

    for (QKContent::Stop* stop : location.orderedStops) {
        const auto pano = std::make_shared<PanoramaModel>(*stop);
        auto presenter = std::make_unique<PanoramaController>();
        // The index is the size of the list before this presenter joins it, so the third of four
        // stops gets index 2 and a count of 4. Finding the next stop and preloading neighbours
        // both rely on the index matching the position in panoControllers.
        presenter->sceneInfo = std::make_shared<SceneInfo>(*stop, int(panoControllers.size()),
            int(location.orderedStops.size()), pano->title(), pano->description, stop->introMedia != nullptr);
        presenter->init(pano, &sceneObject());
        panoControllers.push_back(std::move(presenter));
    }
    // Must come before the post, because a navigation that arrives in outsideLocation is dropped.
    // A stopId of 0 matches no particular choice by the visitor; the lookup then falls back to the
    // saved stop and after that to the first.
    phase = Phase::atStop;
    post<NavigateToScene>(NavigateToScene::Mode::byId, model->stopId);
}

bool StageController::handleExitLocation(ExitLocation& note)
{
    // From here on no scene change can start or continue, so none can uncover the view during the
    // fade.
    abandonNavigation();
    // The presenters have to outlast the fade, so they are destroyed only on completion of the
    // whole note, not at the end of this handler.
    note.onCompletion(*this, [this] { exitLocationCompletion(); });
    compose<FadeCamera>(1.0f, Cadence::dramaQueen)
        .onCompletion(*this, [this, &note] { note.observerFinished(*this); })
        .post();
    // False says that this receiver is not finished yet; observerFinished reports that once the
    // fade is over. The fade's callback holds the note by reference, so the note has to live until
    // then.
    return false;
}

void StageController::exitLocationCompletion()
{
    destroyPresenters();
    post<SelectLocation>();
}

void StageController::destroyPresenters()
{
    // The steps of a running change hold plain pointers to presenters, so their callbacks are
    // dropped before any presenter goes. The list is then moved out of the member, which is
    // already empty while the presenters are torn down; they are freed after the loop. With no
    // presenters this merely resets the state.
    abandonNavigation();
    currentPano = nullptr;
    for (const auto& presenter : std::exchange(panoControllers, {})) {
        presenter->dematerialize();
        presenter->deinit();
    }
    // The content that it points into may be replaced before the next stop is shown.
    core().globalState.currentScene = nullptr;
}

void StageController::handleMainContentPresented()
{
    if (phase == Phase::outsideLocation || !currentPano)
        return;
    const QKContent::Stop& stop = currentPano->model->stop;
    if (!stop.location.institution.usageRecord->wasDownloaded && core().networkStatus != NetworkStatus::online)
        warnOfMobileData();

    // The previous stop's visit ends when the next stop's content is presented, so its entry is
    // handed over before the member takes a new one.
    Analytics::finish(std::move(sceneVisited));
    sceneVisited = Analytics::Entry::make(Analytics::EventName::sceneVisited);

    const auto display = std::make_shared<MainUIModel>(stop);
    post<RequestUI>(UIType::main, display, false, Cadence::instant, ScreenOrientation::landscapeLeft);
}

void StageController::warnOfMobileData()
{
    // Nobody could answer it from inside a headset.
    if (core().globalState.viewMode == ViewMode::vr)
        return;
    const auto openSettings = [] {
        engine().ports.device->openSettingsPage();
        post<DismissUI>(UIType::popupDialogue);
    };
    const auto alert = std::make_shared<PopupDialogue2DModel>("Attention",
        "It appears you are not connected to WiFi. Please note that you may incur data charges if you continue to "
        "download on cellular. You may tap the 'Settings' button to turn on your WiFi.",
        std::vector<PopupDialogue2DModel::ActionButton>{{"Settings", {*this, openSettings}}, {"OK", {}}}, true);
    post<RequestUI>(UIType::popupDialogue, alert, false, Cadence::instant, ScreenOrientation::landscapeLeft);
}

void StageController::handleRequestMediaCaching(RequestMediaCaching& note)
{
    // A start with no network makes no bundle.
    MediaBundle* bundle = core().mediaBundle.get();
    // Without a bundle only the wish is recorded, in the content configuration. With one, the
    // request acts at once on the assets or the downloads.
    if (!bundle)
        core().config.content.setUserWantsOfflineMode(note.enable);
    else if (note.enable)
        bundle->prepareAssets();
    else
        bundle->removeDownloads(false);
}

} // namespace Kesto::MVC
