/*
 * Builds the phone interface's canvas and screens, and decides when to offer a location's calls to
 * action. On start, a controller for each kind of screen is loaded into the registry. Entering a
 * location takes a baseline of the visitor's interaction count, and every later dismissal of a
 * screen compares the current count with it. When enough has happened, the offer is requested as
 * one more screen. A new session takes a fresh baseline and allows another offer.
 */
#include "stage/ScreenController.h"

#include "bus/InputMessages.h"
#include "content/SceneInfo.h"
#include "content/records/UserRecords.h"
#include "core/Core.h"
#include "elements/detail/Hotspot2DUIController.h"
#include "elements/interactions/InteractionsController.h"
#include "engine/ui/Canvas.h"
#include "phone/actions/ActNow2DView.h"
#include "phone/browser/InstitutionBrowserController.h"
#include "phone/details/SceneDetails2DUIView.h"
#include "phone/hud/Main2DUIController.h"
#include "phone/options/Options2DUIView.h"
#include "phone/popup/PopupDialogue2DView.h"
#include "phone/scenelist/SceneNav2DView.h"
#include "phone/share/SocialShare2DView.h"
#include "phone/splash/SplashScreenView.h"
#include "phone/video/Video2DUIController.h"
#include "phone/viewer/MediaViewer2DView.h"
#include "phone/web/NativeWebOverlayView.h"
#include "presentation/ScreenModels.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

UserRecords::General& user()
{
    return UserRecords::instance().general;
}

// Either act is enough to end the offers: isActNowDue then refuses, and a new session no longer
// resets the count.
bool hasUserActed()
{
    return user().userHasRegistered || user().ctaActivated;
}

// Closing one of these four never brings up the offer. The offer's own type is not among them;
// hasShownActNow, set before it is requested, keeps its dismissal from calling it up again.
bool canLeadToActNow(UIType dismissed)
{
    using enum UIType;
    return dismissed != experienceNavigation && dismissed != splash && dismissed != socialShare
        && dismissed != web2DOverlay;
}

} // namespace

void ScreenView::buildTemplate()
{
    node().add<Canvas>();
}

void ScreenView::initSelf()
{
    addListener<ChangeViewMode>([this](ChangeViewMode& note) { node().setActive(note.viewMode == ViewMode::phone); });
}

void ScreenController::initSelf()
{
    autoMaterializeChildControllers = false;
    loadScreens();
    addListener<EnterLocation>(&ScreenController::handleEnterLocation);
    addListener<ExitLocation>(&ScreenController::handleExitLocation);
    addListener(&ScreenController::handleDismissUI);
}

// The stage registers VR panels under four of these same types, so one type can have a phone form
// and a VR form.
void ScreenController::loadScreens()
{
    registry.assignController(UIType::institutionBrowser, load<InstitutionBrowserController>());
    registry.assignController(UIType::main, load<Main2DUIController>());
    registry.assignController(UIType::options, load<Options2DUIController>());
    registry.assignController(UIType::web2DOverlay, load<NativeWebOverlayController>());
    registry.assignController(UIType::videoPlayer, load<Video2DUIController>());
    registry.assignController(UIType::hotspot, load<Hotspot2DUIController>());
    registry.assignController(UIType::splash, load<SplashScreenController>());
    registry.assignController(UIType::popupDialogue, load<PopupDialogue2DController>());
    registry.assignController(UIType::sceneDetail, load<SceneDetails2DUIController>());
    registry.assignController(UIType::mediaViewer, load<MediaViewer2DController>());
    registry.assignController(UIType::socialShare, load<SocialShare2DController>());
    registry.assignController(UIType::sceneNavigation, load<SceneNav2DController>());
    registry.assignController(UIType::actNow, load<ActNow2DController>());
    registry.assignController(UIType::interactionsViewer, load<InteractionsController>());
}

void ScreenController::handleEnterLocation()
{
    isInLocation = true;
    // Interactions made before the visitor came in do not count towards the offer. hasShownActNow
    // is left as it is, so a second location in the same session brings no second offer.
    lastCheckedInteractions = user().totalInteractions;
    user().sessionCount.addObserver(*this, [this] {
        if (hasUserActed())
            return;
        hasShownActNow = false;
        lastCheckedInteractions = user().totalInteractions;
    });
}

void ScreenController::handleExitLocation()
{
    // The exchange lets only an exit that follows an entry remove the observer.
    if (std::exchange(isInLocation, false))
        user().sessionCount.removeObserver(*this);
}

void ScreenController::handleDismissUI(DismissUI& note)
{
    if (!canLeadToActNow(note.type) || !isActNowDue())
        return;
    hasShownActNow = true;
    // The scene can be dereferenced here because isActNowDue has just found it to be non-null.
    const auto offer = std::make_shared<ActNowModel>(core().globalState.currentScene.value()->stop);
    post<RequestUI>(UIType::actNow, offer, true, Cadence::instant, ScreenOrientation::landscapeLeft);
}

bool ScreenController::isActNowDue() const
{
    if (!isInLocation || hasShownActNow || hasUserActed())
        return false;
    // In VR or with no network the panel would not show, and nobody could dismiss it.
    if (core().globalState.viewMode == ViewMode::vr || !isConnected(core().networkStatus))
        return false;
    // The stage clears the current scene when it destroys its presenters, hence the null test
    // before the stop is read. The comparison is strict: from a baseline of 12, a total of 42 is a
    // difference of 30 and not yet enough, while 43 is.
    const auto& scene = core().globalState.currentScene.value();
    return scene && !scene->stop.location.actionItems.empty()
        && std::int64_t(user().totalInteractions) - lastCheckedInteractions > actNowInteractionsThreshold;
}

} // namespace Kesto::MVC
