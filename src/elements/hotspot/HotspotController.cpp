/*
 * Drives one hotspot's state from pointer, focus, scene, screen and video messages, and reports
 * what happens to it for tracking. Pointer and focus choose between rest, hover and pan, while a
 * covering screen or video hides the hotspot and blocks changes until it goes. A click only posts
 * a request for the detail screen; the hiding comes through the same messages that any other
 * screen sends. A video hotspot asks for its player when it materializes and gives it back when it
 * dematerializes.
 */
#include "elements/hotspot/HotspotController.h"

#include "bus/TrackingMessages.h"
#include "content/records/Usage.h"
#include "core/Cadence.h"
#include "engine/Log.h"
#include "input/triggers/KestoEventTrigger.h"
#include "playback/KestoVideoPlayer.h"
#include "playback/VideoAssetModel.h"
#include "playback/VideoUIModel.h"

namespace Kesto::MVC {

using namespace Notify;

void HotspotController::initSelf()
{
    InteractiveElementController::initSelf();
    addListener(&HotspotController::handleSceneDidChange);
    addListener(&HotspotController::handleVideoStateChanged);
    addListener(&HotspotController::handleRequestUI);
    addListener(&HotspotController::handleDismissUI);
    addListener(&HotspotController::handleFocusObject);
    addListener(&HotspotController::handleUnfocusObject);
    addListener<BackgroundHit>(&HotspotController::handleBackgroundHit);

    EventTrigger& icon = view().iconTrigger();
    icon.addListener(PointerEventType::down, *this, [this] { onPointerDown(); });
    // Any lift ends the press, on a hidden hotspot too: a press left standing would keep it deaf to the pointer until
    // it is next clicked or its stop is unloaded.
    icon.addListener(PointerEventType::up, *this, [this] { isPointerDownOnTrigger = false; });
    icon.addListener(PointerEventType::click, *this, [this] { onPointerClick(); });
    if (EventTrigger* preview = view().previewTrigger())
        preview->addListener(PointerEventType::click, *this, [this] { onPointerClick(); });
}

void HotspotController::materializeSelf()
{
    observePointerState([this](PointerState pointerState) { handlePointerState(pointerState); });
    model->usageRecord->wasVisited.addObserver(materialization, [this] { view().onVisitedState(); });
    requestStateChange(State::atRest);
    // The player is handed over in a callback, so `videoPlayer` and `videoUIModel` are filled in
    // there and not by the request itself.
    if (model->videoAssetModel) {
        requestPlayer(model->videoAssetModel, VideoType::hotspot, [this](KestoVideoPlayer& player) {
            model->videoPlayer = player;
            model->videoUIModel = std::make_shared<VideoUIModel>(player);
        });
    }
}

void HotspotController::dematerializeSelf()
{
    InteractiveElementController::dematerializeSelf();
    freePlayer(model->videoPlayer);
    model->videoUIModel.reset();
}

void HotspotController::trackState(State entered)
{
    // Hover is the one state entered that is reported from here; the other reports come from the
    // handlers.
    if (entered == State::hover)
        track(TrackedState::hoverState);
}

void HotspotController::handleSceneDidChange(SceneDidChange& note)
{
    if (!belongsTo(note.toScene))
        return;
    track(TrackedState::inScene);
    // Forgets the last visit's video state. Had that ended in a pause, the next playing would
    // otherwise pass for going on and not be reported as a start.
    viewing = {};
    requestOpeningState(note);
}

void HotspotController::handleVideoStateChanged(StateChanged& note)
{
    // Protects the access below, and keeps a report without a player from matching a hotspot that
    // has none.
    if (!note.player)
        return;
    // Applies to any player that hides the scene, not just this hotspot's own, so it stands before
    // the comparison with `videoPlayer`. A state in neither group leaves the block as it is.
    if (note.player->hidesSceneContent()) {
        if (isUnderWay(note.videoState))
            block();
        else if (isFinal(note.videoState))
            unblock();
    }
    if (note.player != model->videoPlayer)
        return;
    if (isFinal(note.videoState))
        model->videoAssetModel->resetState();
    if (const auto tracked = viewing.follow(note.videoState))
        track(*tracked);
}

void HotspotController::handleRequestUI(RequestUI& note)
{
    if (coversScene(note.type))
        block();
}

void HotspotController::handleDismissUI(DismissUI& note)
{
    if (coversScene(note.type))
        unblock();
}

void HotspotController::handleFocusObject(FocusObject& note)
{
    if (note.target != &sceneObject() || !isInScene())
        return;
    requestStateChange(State::hover);
    isFocused = true;
}

void HotspotController::handleUnfocusObject(UnfocusObject& note)
{
    if (note.target != &sceneObject())
        return;
    // Losing the focus during a drag leads to pan, not to rest, because the pointer is still
    // attached.
    if (isInScene())
        requestStateChange(currentPointerState == PointerState::attached ? State::pan : State::atRest);
    // Even while hidden, or the end of the next drag would open its preview wherever the visitor looked.
    isFocused = false;
}

void HotspotController::handleBackgroundHit()
{
    requestStateChange(State::atRest);
    // Remembered beyond this call because the pointer is still down: handlePointerState() needs it
    // when the pointer becomes free.
    isBackgroundHit = true;
}

void HotspotController::handlePointerState(PointerState pointerState)
{
    currentPointerState = pointerState;
    if (pointerState == PointerState::free) {
        // Reads and clears the flag in one step, so a background hit counts for one lift only. A
        // focused hotspot goes to rest at that lift, and at the next one without a hit it returns
        // to hover.
        const bool wasBackgroundHit = std::exchange(isBackgroundHit, false);
        requestStateChange(isFocused && !wasBackgroundHit ? State::hover : State::atRest);
    } else if (pointerState == PointerState::attached && !isIn(State::hover))
        requestStateChange(State::pan);
}

void HotspotController::onPointerDown()
{
    // A hidden hotspot must not start a press, though it still hears the lift that ends one.
    if (isIn(State::hide))
        return;
    isPointerDownOnTrigger = true;
    view().onPointerDown();
}

void HotspotController::onPointerClick()
{
    if (isIn(State::hide))
        return;
    model->usageRecord->addUsage();
    post<ActivateInteractiveElement>();
    writeLog("Activating interactive element");
    isPointerDownOnTrigger = false;
    post<RequestUI>(UIType::hotspot, model, true, Cadence::quick, ScreenOrientation::landscapeLeft);
    track(TrackedState::opened);
}

void HotspotController::block()
{
    // Hiding is requested before the flag is set, or the block would hold back this very change.
    requestStateChange(State::hide);
    model->blockStateChange = true;
}

void HotspotController::unblock()
{
    // The reverse order of block(): the flag has to be down before rest is requested. It is no
    // counter, so one call ends the block however often block() was called. The hotspot comes back
    // at rest, whatever state it was in before.
    model->blockStateChange = false;
    requestStateChange(State::atRest);
}

void HotspotController::track(TrackedState tracked) const
{
    post<TrackHotspot>(tracked, model->mediaType);
}

} // namespace Kesto::MVC
