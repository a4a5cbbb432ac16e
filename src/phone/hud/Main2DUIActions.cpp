/*
 * Turns presses on the main screen's buttons into messages: moves between scenes, requests for
 * other screens, web pages, a change of view mode, and tracking. Most handlers work from the
 * current scene and post without waiting for an outcome. The scene list is the exception, as it
 * reports back through sceneSelected. Pages for the map and the calls to action first pass a check
 * for a connection.
 */
#include "phone/hud/Main2DUIView.h"

#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/TrackingMessages.h"
#include "content/CollectionDataSource.h"
#include "content/SceneInfo.h"
#include "core/Core.h"
#include "kernel/VLogger.h"
#include "phone/StopAnalytics.h"

namespace Kesto::MVC {

using namespace Notify;
using Analytics::EventName;

namespace {

void logPress(std::string_view what)
{
    VLogger::debug(LogCategory::ui, "Pressed {0}", what);
}

// Shared by the details, the scene list and the popups. It passes true where onPressOptionsButton,
// which posts its own request, passes false.
void openInPlaceOfDisplay(UIType type, std::shared_ptr<Model> model, float duration)
{
    post<RequestUI>(type, std::move(model), true, duration, ScreenOrientation::landscapeLeft);
}

void openPopup(PopupDialogue2DModel popup)
{
    openInPlaceOfDisplay(
        UIType::popupDialogue, std::make_shared<PopupDialogue2DModel>(std::move(popup)), Cadence::instant);
}

/// Says whether it had to.
bool warnIfOffline()
{
    // Only the offline status blocks; any other lets the caller go on. A result of true means that
    // the popup has been requested and the caller should stop.
    if (core().networkStatus != NetworkStatus::offline)
        return false;
    openPopup({"No Connection",
        "You can't view this link while offline. Please connect to WiFi or mobile data and try again.", {{"Ok"}},
        true});
    return true;
}

} // namespace

void Main2DUIView::onPressBackButton()
{
    logPress("back button");
    post<ExitLocation>();
    post<TrackNavInteraction>(TrackUIType::backButton, TrackedState::tapped);
}

void Main2DUIView::onPressNextButton()
{
    navigateUnderCover(NavigateToScene::Mode::next);
    post<TrackNavInteraction>(TrackUIType::nextButton, TrackedState::tapped);
    canHideUI = false;
}

void Main2DUIView::onPressPreviousButton()
{
    logPress("previous button");
    navigateUnderCover(NavigateToScene::Mode::previous);
}

void Main2DUIView::onPressMenuButton()
{
    logPress("menu button");
    // With a single scene there is nothing to choose, so neither the list nor the tracking message
    // follows.
    if (currentSceneInfo->totalScenes == 1)
        return;
    // The list calls this handler with the chosen item; closing the list and moving to the scene
    // are both left to sceneSelected.
    const SceneNavModel::ActivationHandler select(*this, [this](const CollectionItem& item) { sceneSelected(item); });
    const auto list = std::make_shared<SceneNavModel>(currentSceneInfo->stop.location.stopDataSource(),
        SceneNavModel::cardFlowPath, SceneNavModel::cardPath, select, SceneNavModel::scenesLabel, true);
    openInPlaceOfDisplay(UIType::sceneNavigation, list, Cadence::dramatic);
    post<TrackNavInteraction>(TrackUIType::sceneName, TrackedState::tapped);
}

void Main2DUIView::sceneSelected(const CollectionItem& item)
{
    // The list is closed before the checks, so picking the stop that is already showing simply
    // returns to it, with no navigation and no tracking. The scene is checked for null because the
    // choice comes some time after the list was opened.
    post<DismissUI>(UIType::sceneNavigation);
    if (!currentSceneInfo || item.id == currentSceneInfo->stop.id)
        return;
    post<TrackNavInteraction>(TrackUIType::sceneList, TrackedState::selected, item.name);
    // Unlike next and previous, this mode needs the id of the target stop.
    navigateUnderCover(NavigateToScene::Mode::byId, item.id);
}

void Main2DUIView::onPressInfoButton()
{
    logPress("Info button");
    // Needs a current scene. Its supplemental media become the items of the details strip.
    const auto details = std::make_shared<SceneDetailsModel>(currentSceneInfo->stop.supplementalMediaDataSource());
    openInPlaceOfDisplay(UIType::sceneDetail, details, Cadence::dramatic);
    post<TrackUIInteraction>(TrackUIType::infoIcon, TrackedState::tapped);
}

void Main2DUIView::onPressOptionsButton()
{
    logPress("options button");
    canHideUI = false;
    post<RequestUI>(
        UIType::options, std::make_shared<OptionsUIModel>(), false, Cadence::instant, ScreenOrientation::landscapeLeft);
}

void Main2DUIView::onPressVRModeButton()
{
    logPress("VR mode button");
    post<ChangeViewMode>(ViewMode::vr);
    trackAtStop(EventName::vrSelected);
}

void Main2DUIView::onPressMapButton()
{
    logPress("map button");
    // Offline, the warning takes the place of the map, and the request is not tracked.
    if (warnIfOffline())
        return;
    mapPage(currentSceneInfo->stop).post();
    trackAtStop(EventName::mapRequested);
}

void Main2DUIView::onPressCallToAction(std::size_t index)
{
    // The index counts from 0 and the log from 1, so index 0 is logged as "call to action 1"; the
    // page itself is looked up by the plain index.
    logPress(format("call to action {0}", index + 1));
    if (!warnIfOffline())
        callToActionPage(*model, index, false).post();
}

void Main2DUIView::onPressRegisterButton()
{
    registrationPage(*model).post();
}

void Main2DUIView::onPressWifiButton()
{
    // Purely informative, so it passes no buttons, where the offline warning passes an "Ok".
    openPopup({"Network Status",
        "This indicates whether your device is connected to WiFi, Cellular (4G) or not connected to the Internet.  "
        "Note that if you have disabled Offline Mode, you may incur data charges when on a cellular network.",
        {}, false});
}

void Main2DUIView::onPressStopTitleButton()
{
    logPress("stop title button");
}

} // namespace Kesto::MVC
