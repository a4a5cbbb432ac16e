/*
 * Turns messages, pointer events and player states into state requests for a 360 moment; the
 * resulting state change starts or stops the preview. A click fades the camera out and hides the
 * sphere, and the film starts when that fade completes. The film's final state brings the sphere
 * back, turns the view to it and lifts the fade. Both players arrive through callbacks, so either
 * may still be missing when an event comes. The focus flag decides whether a freed pointer leads
 * back to hover or to rest.
 */
#include "elements/moment/TriggerController.h"

#include "bus/AudioMessages.h"
#include "bus/TrackingMessages.h"
#include "content/records/Usage.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "input/DeviceRegistry.h"
#include "input/triggers/KestoEventTrigger.h"
#include "playback/KestoVideoPlayer.h"
#include "playback/VideoAssetModel.h"

namespace Kesto::MVC {

using namespace Notify;

void TriggerController::initSelf()
{
    InteractiveElementController::initSelf();
    addListener(&TriggerController::handleSceneDidChange);
    addListener(&TriggerController::handleVideoStateChanged);
    addListener<DeactivateObject>([this] { requestStateChange(State::atRest); });
    addListener(&TriggerController::handleRequestUI);
    addListener(&TriggerController::handleDismissUI);
    addListener(&TriggerController::handleFocusObject);
    addListener(&TriggerController::handleUnfocusObject);
    addListener<ChangeViewMode>([this](ChangeViewMode& note) { showViewMode(note.viewMode); });
    // Ends a preview after 10 seconds even if the sphere stays in hover.
    previewTimer.init("Video Preview Timer", TriggerModel::previewDuration, 0, [this](Timer&) { stopPreviewVideo(); });
}

void TriggerController::materializeSelf()
{
    observePointerState([this](PointerState pointerState) { handlePointerState(pointerState); });
    model->usageRecord->wasVisited.addObserver(materialization, [this] { view().onVisitedState(); });
    requestPlayer(model->panoramaVideoAssetModel, VideoType::panoMoment,
        [this](KestoVideoPlayer& player) { panoramaVideoPlayer = player; });
    requestPlayer(model->triggerSphereVideoAssetModel, VideoType::triggerPreview, [this](KestoVideoPlayer& player) {
        triggerSphereVideoPlayer = player;
        // The preview draws on the renderer that also carries the cover, which is why
        // stopPreviewVideo() has to put the cover back.
        player.renderer3D = view().triggerSphereRenderer;
    });
    // The listener hears only of later changes, so the mode that holds now is applied by hand.
    showViewMode(core().globalState.viewMode);
}

void TriggerController::dematerializeSelf()
{
    InteractiveElementController::dematerializeSelf();
    previewTimer.stop();
    // Cleared before the players are freed, so that a later stopPreviewVideo() returns at its
    // first test.
    isPreviewing = false;
    freePlayer(panoramaVideoPlayer);
    freePlayer(triggerSphereVideoPlayer);
    removeEventTriggerListeners();
}

// Pan is the one state that leaves a preview as it is: from hover to pan it plays on, while rest
// and hide end it.
void TriggerController::onStateChange(State previous, State current)
{
    InteractiveElementController::onStateChange(previous, current);
    if (current == State::hover)
        startPreviewVideo();
    else if (current != State::pan)
        stopPreviewVideo();
}

void TriggerController::trackState(State entered)
{
    if (entered == State::hover)
        post<Track360Moment>(TrackedState::hoverState);
}

void TriggerController::handleSceneDidChange(SceneDidChange& note)
{
    if (!belongsTo(note.toScene))
        return;
    requestOpeningState(note);
    post<Track360Moment>(TrackedState::inScene);
    // Starts the tracking of the film afresh for this arrival at the stop.
    viewing = {};
}

// Reacts to whichever player hides the scene's content, not just to this moment's own: while
// another film plays, this sphere must be out of the way too. Only the camera and the tracking are
// kept for the own player.
void TriggerController::handleVideoStateChanged(StateChanged& note)
{
    if (!note.player || !note.player->hidesSceneContent())
        return;
    if (note.videoState == VideoState::playing)
        requestStateChange(State::hide);
    if (isFinal(note.videoState)) {
        requestStateChange(State::atRest);
        model->panoramaVideoAssetModel->resetState();
    }
    if (note.player == panoramaVideoPlayer)
        handleOwnVideoState(note.videoState);
}

// The view is turned to the sphere before the fade lifts, so that the turn is not seen.
// `worldCoordinates` was filled in by the view's initSelf().
void TriggerController::handleOwnVideoState(VideoState videoState)
{
    if (isFinal(videoState))
        post<SetLookAt>(model->worldCoordinates, 0.0f);
    // Playing lifts the fade that the click began. The final states lift it as well, or a film
    // that ended without ever playing would leave the view dark.
    if (isFinal(videoState) || videoState == VideoState::playing)
        post<FadeCamera>(0.0f, Cadence::normal);
    if (const auto tracked = viewing.follow(videoState))
        post<Track360Moment>(*tracked);
    if (isFinal(videoState))
        post<Track360Moment>(TrackedState::exited);
}

void TriggerController::handleRequestUI(RequestUI& note)
{
    if (coversScene(note.type))
        requestStateChange(State::hide);
}

void TriggerController::handleDismissUI(DismissUI& note)
{
    if (coversScene(note.type))
        requestStateChange(State::atRest);
}

void TriggerController::handleFocusObject(FocusObject& note)
{
    // The gaze can still find a sphere that is shrinking away, and must not bring it back.
    if (note.target != &sceneObject() || isIn(State::hide))
        return;
    requestStateChange(State::hover);
    isFocused = true;
    post<PauseAllAudio>();
}

// While the sphere is hidden, an unfocus for whatever target clears the flag, and neither sound
// nor state is touched. A flag left set would make the next free pointer request hover for a
// sphere that nobody looks at.
void TriggerController::handleUnfocusObject(UnfocusObject& note)
{
    if (isIn(State::hide))
        isFocused = false;
    else if (note.target == &sceneObject()) {
        post<PlayActiveAudio>();
        requestStateChange(State::atRest);
        isFocused = false;
    }
}

// A focused sphere ignores an attached pointer and stays in hover; one without focus goes to pan,
// and back to rest once the pointer is free.
void TriggerController::handlePointerState(PointerState pointerState)
{
    if (pointerState == PointerState::free)
        requestStateChange(isFocused ? State::hover : State::atRest);
    else if (pointerState == PointerState::attached && !isFocused)
        requestStateChange(State::pan);
}

void TriggerController::showViewMode(ViewMode viewMode)
{
    addEventTriggerListeners(viewMode);
    view().setVRArrow(viewMode == ViewMode::vr);
}

// Clears both triggers first: a repeated call must not double the click, and the trigger of the
// mode just left must fall silent.
void TriggerController::addEventTriggerListeners(ViewMode viewMode)
{
    removeEventTriggerListeners();
    EventTrigger& trigger = viewMode == ViewMode::vr ? *view().vrModeEventTrigger : *view().phoneModeEventTrigger;
    trigger.addListener(PointerEventType::click, *this, [this] { onPointerClick(); });
    trigger.addListener(PointerEventType::down, *this, [this] { onPointerDown(); });
    trigger.addListener(PointerEventType::up, *this, [this] { isPointerDownOnTrigger = false; });
    trigger.addListener(PointerEventType::enter, *this, [this] { onPointerCrossing(State::hover); });
    trigger.addListener(PointerEventType::exit, *this, [this] { onPointerCrossing(State::atRest); });
}

void TriggerController::removeEventTriggerListeners()
{
    view().phoneModeEventTrigger->removeAllListeners();
    view().vrModeEventTrigger->removeAllListeners();
}

void TriggerController::onPointerDown()
{
    // Nothing blocks a sphere's states, so a hidden one must keep out of the pointer's way itself: its press would
    // pop it back up over the film or the screen that covers the stop, and hold off the pointer's states.
    if (isIn(State::hide))
        return;
    isPointerDownOnTrigger = true;
    view().onPointerDown();
}

// Crossing the sphere's edge counts only for a device with physical buttons in VR. Otherwise the
// focus messages alone bring hover and rest, and a missing registry is treated the same way.
void TriggerController::onPointerCrossing(State requested)
{
    const DeviceRegistry* devices = core().deviceRegistry;
    const bool isPointingByHand =
        devices && devices->hasPhysicalButtons && core().globalState.viewMode.value() == ViewMode::vr;
    // A ray passing where a hidden sphere stands would otherwise bring it back, previewing, over its own film.
    if (isPointingByHand && !isIn(State::hide))
        requestStateChange(requested);
}

void TriggerController::onPointerClick()
{
    // Cleared ahead of the early return, so that a click which opens nothing still ends the press.
    isPointerDownOnTrigger = false;
    // Without a player nothing would lift the fade again; and a second tap must not open it twice.
    if (!panoramaVideoPlayer || isIn(State::hide))
        return;
    post<ActivateObject>(this);
    // Panning stays off during the fade, until playPanoramaVideo() turns it on again.
    post<ChangePanMode>(false);
    post<ActivateInteractiveElement>();
    compose<FadeCamera>(1.0f, Cadence::normal).onCompletion(materialization, [this] { playPanoramaVideo(); }).post();
    compose<FadeAllAudioOut>(Cadence::normal).onCompletion(*this, [] { post<PauseAllAudio>(); }).post();
    // Requested now and not after the fade, since it is this state that the test above looks for
    // when a second click comes.
    requestStateChange(State::hide);
    post<Track360Moment>(TrackedState::opened);
}

void TriggerController::playPanoramaVideo()
{
    post<Play>(panoramaVideoPlayer, Cadence::quick);
    post<ChangePanMode>(true);
    // The video's own record may be missing, but the moment's is always counted. Both wait until
    // the film starts, so a click whose fade never completes counts as no use.
    if (Usage* videoRecord = model->panoramaVideoAssetModel->usageRecord)
        videoRecord->addUsage();
    model->usageRecord->addUsage();
    post<ActivateInteractiveElement>();
    // Asked for once more, because a message during the fade, such as the dismissal of a covering
    // screen, may have put the sphere back at rest.
    requestStateChange(State::hide);
}

void TriggerController::startPreviewVideo()
{
    // On the player that it plays: the full film's may have come while this one has not.
    if (!triggerSphereVideoPlayer)
        return;
    // Set only when there is a player, so that it tells stopPreviewVideo() whether there is
    // something to undo.
    isPreviewing = true;
    triggerSphereVideoPlayer->volume = 0;
    post<Play>(triggerSphereVideoPlayer, Cadence::normal);
    previewTimer.start();
    post<FadeAllAudioOut>(Cadence::normal);
}

// Both the timer and the leaving of hover end up here, and whichever comes second finds the flag
// down and returns. The flag drops before `canceled` is posted, so a call made while that message
// is handled does nothing either.
void TriggerController::stopPreviewVideo()
{
    if (!std::exchange(isPreviewing, false) || !triggerSphereVideoPlayer)
        return;
    previewTimer.stop();
    post<StateChanged>(triggerSphereVideoPlayer, VideoState::canceled);
    triggerSphereVideoPlayer->disableRenderer();
    triggerSphereVideoPlayer->rewind();
    view().showCover();
}

} // namespace Kesto::MVC
