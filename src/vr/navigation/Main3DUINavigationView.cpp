/*
 * Runs the bar that takes a visitor to the previous or next stop or opens the list of stops. Scene
 * messages refresh `sceneInfo`, on which the bar's visibility, layout and button states depend.
 * The first call builds the bar up in a routine; once `isInitted` is set, looks and the options
 * button merely fade it in and out. Clicks leave the change itself to `navigateUnderCover`.
 */
#include "vr/navigation/Main3DUINavigationView.h"

#include "bus/FlowMessages.h"
#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "content/CollectionDataSource.h"
#include "content/SceneInfo.h"
#include "core/Core.h"
#include "playback/KestoVideoPlayer.h"
#include "presentation/ScreenModels.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

constexpr float unavailableAlpha = 0.35f;
constexpr float spacingOfThree = 35;
constexpr float spacingOfTwo = 100;

void setButtonInteractive(PanelButton& button, bool isInteractive)
{
    // A fade still running would overwrite the alpha set below.
    killTweens(*button.group);
    button.group->blocksRaycasts = isInteractive;
    button.group->alpha = isInteractive ? 1 : unavailableAlpha;
}

} // namespace

void Main3DUINavigationView::buildTemplate()
{
    panel = &CalledUpPanel::make(node());
    previous = &panel->addButton("Previous Stop", Icon::skipPrevious, {*this, [this] { clickPrevious(); }});
    sceneList = &panel->addButton("Scene List", Icon::scenes, {*this, [this] { clickSceneNavigation(); }});
    next = &panel->addButton("Next Stop", Icon::skipNext, {*this, [this] { clickNext(); }});

    stopTitle =
        &label(panel->group->node(), "Stop Title", Theme::centered(Theme::title), {Anchor::bottom, {520, 60}, {0, 66}});
    stopTitle->verticalAlignment = Text::VerticalAlignment::bottom;
    stopTitle->shadow = 1;
}

void Main3DUINavigationView::initSelf()
{
    addListener<NavigateToScene>(&Main3DUINavigationView::handleNavigateToScene);
    addListener<SceneDidChange>([this](SceneDidChange& note) { setInfo(note.sceneInfo); });
    addListener(&Main3DUINavigationView::handleVideoStateChanged);

    panel->suitDevice(
        *this, [this] { handleOptionsPressed(); },
        [this](LookPitchState from, LookPitchState to) { handleLookState(from, to); });
}

void Main3DUINavigationView::materializeSelf()
{
    setInfo(core().globalState.currentScene);
}

void Main3DUINavigationView::setInfo(std::shared_ptr<SceneInfo> info)
{
    sceneInfo = std::move(info);
    // Lets a look down bring the bar back, which `handleNavigateToScene` had suspended.
    isChangingScene = false;
    stopTitle->text = sceneInfo ? sceneInfo->title : "";
    // A video of the last stop may have hidden the panel and gone without reporting its end.
    panel->node().setActive(true);
    // Before the build-up has ended the buttons are left alone, as its last step refreshes them
    // from the `sceneInfo` of that moment.
    if (sceneInfo && panel->isInitted)
        refreshButtons();
}

void Main3DUINavigationView::setVisibility(bool visible, Completion onComplete)
{
    // With a single stop there is nowhere to go, so the view stays hidden. `arrangeButtons` reads
    // `sceneInfo` unchecked and relies on this test.
    node().setActive(visible && sceneInfo && sceneInfo->totalScenes > 1);
    if (!isVisible())
        return onComplete();
    arrangeButtons();
    if (panel->isInitted)
        onComplete();
    else
        buildUp(std::move(onComplete));
}

void Main3DUINavigationView::buildUp(Completion onComplete)
{
    Kesto::startRoutine(*this, initializeNavPanel(std::move(onComplete)));
}

void Main3DUINavigationView::arrangeButtons()
{
    // The list needs at least three stops: with two, the previous and next buttons already reach
    // the other one.
    const bool offersList =
        sceneInfo->totalScenes > 2 && core().config.runtime.deviceQuality() != Configuration::DeviceQuality::low;
    sceneList->node().parent()->setActive(offersList);
    panel->buttonRow->spacing = offersList ? spacingOfThree : spacingOfTwo;
    // Each button counts as a cell plus one spacing: three cells and 105 with the list, two cells
    // and 200 without it.
    const float width = (offersList ? 3 : 2) * (CalledUpPanel::cellSize + panel->buttonRow->spacing);
    panel->background->node().rect().setWidth(width);
}

void Main3DUINavigationView::refreshButtons()
{
    setButtonInteractive(*previous, sceneInfo->hasPrevious());
    setButtonInteractive(*next, sceneInfo->hasNext());
}

Routine Main3DUINavigationView::initializeNavPanel(Completion onComplete)
{
    // Taken before the first wait, because `setInfo` may replace or clear `sceneInfo` while the
    // routine is suspended.
    const bool hasPrevious = sceneInfo->hasPrevious();
    const bool hasNext = sceneInfo->hasNext();
    panel->appear();
    // A build-up begun while another runs takes the bar from nothing as well, not from where the other's fade has it.
    Image& bar = *panel->background;
    killTweens(bar);
    bar.color.a = 0;
    fadeTo(bar, CalledUpPanel::barAlpha, 0.5f);
    co_await seconds(0.5f);

    for (PanelButton* button : panel->buttons) {
        // An unavailable button gets neither punch nor fade here; `refreshButtons` gives it its
        // dimmed alpha at the end.
        if ((button == previous && !hasPrevious) || (button == next && !hasNext))
            continue;
        button->punch(CalledUpPanel::punchAmount, 1);
        fadeTo(*button->group, 1, Cadence::normal);
        co_await seconds(0.05f);
    }
    // With three buttons this waits 0.525 seconds more, so that the last punches can play on
    // before the bar counts as built.
    co_await seconds(0.175f * float(panel->buttons.size()));

    // Read afresh, since the scene may have changed during the waits, and it may be null.
    if (sceneInfo)
        refreshButtons();
    // Set only now, so until the end a look down or an options press starts another build-up
    // instead of a fade.
    panel->isInitted = true;
    panel->isAwake = true;
    onComplete();
}

void Main3DUINavigationView::handleOptionsPressed()
{
    if (!panel->isLive())
        return;
    // Awake fades out, built but asleep fades in, and a bar not yet built is built up with nobody
    // waiting for it.
    if (panel->isAwake)
        panel->fadeOut(Cadence::quick);
    else if (panel->isInitted)
        panel->fadeIn(Cadence::quick);
    else
        buildUp({});
}

void Main3DUINavigationView::handleLookState(LookPitchState from, LookPitchState to)
{
    if (!panel->isLive())
        return;
    if (to == LookPitchState::down) {
        if (!panel->isInitted)
            buildUp({});
        else if (!isChangingScene)
            panel->fadeIn(Cadence::quick);
    } else if (from == LookPitchState::down && panel->isInitted) {
        // Only on leaving the look down, and only once built: looking away during the build-up
        // does not interrupt it.
        panel->fadeOut(Cadence::quick);
    }
}

void Main3DUINavigationView::handleNavigateToScene()
{
    // Holds until `setInfo` receives the next scene.
    isChangingScene = true;
    // The next stop opens facing its own way, which would leave a panel that stays put somewhere behind.
    if (panel->isInitted)
        panel->fadeOut(Cadence::quick);
}

// The panel alone steps aside; the view's own node is the registry's to show and hide.
void Main3DUINavigationView::handleVideoStateChanged(StateChanged& note)
{
    // Reacts only to a player that hides the scene's content and needs UI; others leave the panel
    // as it is.
    if (!note.player || !note.player->hidesSceneContent() || !note.player->needsUI())
        return;
    // Playing hides the panel and a final state shows it again. Other states, such as a pause,
    // change nothing.
    if (note.videoState == VideoState::playing || isFinal(note.videoState))
        panel->node().setActive(isFinal(note.videoState));
}

void Main3DUINavigationView::clickPrevious()
{
    navigateUnderCover(NavigateToScene::Mode::previous);
}

void Main3DUINavigationView::clickNext()
{
    navigateUnderCover(NavigateToScene::Mode::next);
    post<TrackNavInteraction>(TrackUIType::nextButton, TrackedState::tapped);
}

void Main3DUINavigationView::clickSceneNavigation()
{
    // The handler is bound to this view and ends in `sceneSelected`, which closes the list.
    const SceneNavModel::ActivationHandler choose(*this, [this](const CollectionItem& item) { sceneSelected(item); });
    const auto list = std::make_shared<SceneNavModel>(sceneInfo->stop.location.stopDataSource(),
        SceneNavModel::sphereFlowPath, SceneNavModel::spherePath, choose, SceneNavModel::scenesLabel, true);
    post<RequestUI>(UIType::sceneNavigation, list, true, Cadence::dramatic, ScreenOrientation::landscapeLeft);
    post<TrackNavInteraction>(TrackUIType::sceneName, TrackedState::tapped);
}

void Main3DUINavigationView::sceneSelected(const CollectionItem& item)
{
    // Comes before the comparison, so choosing the current stop still closes the list but
    // navigates nowhere.
    post<DismissUI>(UIType::sceneNavigation);
    if (item.id == sceneInfo->stop.id)
        return;
    post<TrackNavInteraction>(TrackUIType::sceneList, TrackedState::selected, item.name);
    navigateUnderCover(NavigateToScene::Mode::byId, item.id);
}

} // namespace Kesto::MVC
