/*
 * Connects a photo or video plane to the message bus and the pointer, and turns what it hears into
 * view states and into requests to play or pause. The player is asked for when the element
 * materializes and arrives through a callback, so the model's handle can be empty and is tested
 * before use. Playback goes by messages: taps, the gaze and autoplay post them, and the player's
 * reports come back to drive the cover, the icon and the tracking. Screens that lie over the plane
 * pause its film and block it until they are dismissed.
 */
#include "elements/positional/PositionalMediaController.h"

#include "bus/AudioMessages.h"
#include "bus/TrackingMessages.h"
#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "elements/hotspot/HotspotModel.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "input/triggers/KestoEventTrigger.h"
#include "kernel/VLogger.h"
#include "playback/KestoVideoPlayer.h"
#include "playback/VideoAssetModel.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

/// A longer press is a pan.
constexpr double tapSeconds = 0.2;

// Request and dismissal both ask this, so that covering and uncovering a plane stay paired.
bool coversPlanes(UIType type)
{
    using enum UIType;
    return type == hotspot || type == web2DOverlay || type == sceneDetail || type == sceneNavigation || type == actNow
        || type == popupDialogue;
}

bool isInViewMode(ViewMode viewMode)
{
    return core().globalState.viewMode.value() == viewMode;
}

} // namespace

void PositionalMediaController::initSelf()
{
    InteractiveElementController::initSelf();
    addListener(&PositionalMediaController::handleSceneDidChange);
    addListener(&PositionalMediaController::handleVideoStateChanged);
    addListener<FocusObject>([this](FocusObject& note) { handleFocusChange(note.target, State::hover); });
    addListener<UnfocusObject>([this](UnfocusObject& note) { handleFocusChange(note.target, State::atRest); });
    addListener<ActivateObject>(&PositionalMediaController::handleActivateObject);
    // This also brings back a plane that `hideContent` has hidden.
    addListener<DeactivateObject>([this] { requestStateChange(State::atRest); });
    addListener<DimBackdrop>([this](DimBackdrop& note) { view().dim(note.dim, note.duration); });
    addListener(&PositionalMediaController::handleRequestUI);
    addListener(&PositionalMediaController::handleDismissUI);
    addPointerListeners();
}

void PositionalMediaController::addPointerListeners()
{
    // The button acts on its click directly. A release over the plane must first pass the tap test
    // in `onBackgroundUp`, and a click on the plane only brings up the icons.
    view().videoControlTrigger().addListener(PointerEventType::click, *this, [this] { onTap(); });
    EventTrigger& plane = *view().mediaPlaneTrigger;
    plane.addListener(PointerEventType::down, *this, [this] { downTime = engine().time.now; });
    plane.addListener(PointerEventType::up, *this, [this](const PointerEvent& event) { onBackgroundUp(event); });
    plane.addListener(PointerEventType::click, *this, [this] { view().showVideoControls(); });
    plane.addListener(PointerEventType::enter, *this, [this] { onMediaPlaneCrossing(true); });
    plane.addListener(PointerEventType::exit, *this, [this] { onMediaPlaneCrossing(false); });
}

void PositionalMediaController::materializeSelf()
{
    if (!model->isVideoType())
        return;
    // The view must have filled `worldCoordinates` by the time the player is delivered, which
    // `generateMediaPlane` does.
    requestPlayer(model->videoAssetModel, VideoType::livingScene, [this](KestoVideoPlayer& player) {
        model->videoPlayer = player;
        player.renderer3D = view().mediaRenderer;
        player.setWorldPosition(model->worldCoordinates);
    });
}

void PositionalMediaController::dematerializeSelf()
{
    InteractiveElementController::dematerializeSelf();
    // This runs for a photo too, whose handle was never filled.
    freePlayer(model->videoPlayer);
}

void PositionalMediaController::handleSceneDidChange(SceneDidChange& note)
{
    if (!belongsTo(note.toScene))
        return;
    // A `DimBackdrop` heard earlier may have left the plane dark, so the scene opens at full
    // brightness at once.
    view().dim(1, Cadence::instant);
    requestOpeningState(note);
    post<TrackPositionalMedia>(TrackedState::inScene);
    viewing = {};
    if (!model->videoPlayer)
        return;
    model->videoPlayer->rewind();
    // With an intro video ahead, the film does not start here; `handleSceneUncovered` starts it
    // when a player that hid the scene has finished.
    if (model->autoplay && !note.sceneInfo->willPlayIntroVideo) {
        play([this] {
            post<TrackPositionalMedia>(TrackedState::autoStarted);
            VLogger::debug(LogCategory::media, "PM Usage Record {0}", model->usageRecord->viewCount.value());
        });
    }
}

void PositionalMediaController::handleVideoStateChanged(StateChanged& note)
{
    // The last branch dereferences the player, so a report without one is turned away first.
    if (!note.player)
        return;
    // Reports of other players arrive here as well. One that gets under way pauses this film if it
    // is playing, and one that ends matters only if it had hidden the scene.
    if (note.player == model->videoPlayer)
        handleOwnVideoState(note.videoState);
    else if (isUnderWay(note.videoState) && model->isPlaying())
        post<Pause>(model->videoPlayer, Cadence::normal);
    else if (isFinal(note.videoState) && note.player->hidesSceneContent())
        handleSceneUncovered();
}

void PositionalMediaController::handleOwnVideoState(VideoState videoState)
{
    // The audio is paused only when its fade has completed; pausing at once would cut it off.
    if (isUnderWay(videoState))
        compose<FadeAllAudioOut>(Cadence::normal).onCompletion(*this, [] { post<PauseAllAudio>(); }).post();
    // The cover returns and the film goes back to its start, so the next play begins from there.
    if (isFinal(videoState)) {
        view().showCover();
        model->videoPlayer->rewind();
    }
    if (const auto tracked = viewing.follow(videoState))
        post<TrackPositionalMedia>(*tracked);
    view().setControlIcon(videoState);
}

void PositionalMediaController::handleSceneUncovered()
{
    requestStateChange(State::atRest);
    const auto& currentScene = core().globalState.currentScene.value();
    // A plane of another stop may hear this too, and there may be no current scene. Only a plane
    // of the current stop starts itself.
    if (model->autoplay && currentScene && currentScene->stop.id == model->stopId)
        play([this] { recordUse(); });
}

// Hover and rest are for videos only; a photo keeps its state when the focus comes or goes.
void PositionalMediaController::handleFocusChange(const Handle<Node>& target, State requested)
{
    // A plane that hides loses the focus, which must not bring it back.
    if (target == view().mediaPlane && model->isVideoType() && !view().blockInteraction && !isIn(State::hide))
        requestStateChange(requested);
}

void PositionalMediaController::handleActivateObject()
{
    if (!model->isPlaying())
        return hideContent();
    // Keeps taps and the focus out while the film fades to its pause. The hiding follows after the
    // same `Cadence::normal`, and the view lifts the block when the plane comes back from the hide
    // state.
    view().blockInteraction = true;
    post<Pause>(model->videoPlayer, Cadence::normal);
    delayedCall(materialization, Cadence::normal, [this] { hideContent(); });
}

void PositionalMediaController::hideContent()
{
    if (model->videoPlayer)
        model->videoPlayer->rewind();
    requestStateChange(State::hide);
}

void PositionalMediaController::handleRequestUI(RequestUI& note)
{
    if (!coversPlanes(note.type))
        return;
    // A hotspot lets the film fade into its pause, while the other covering screens stop it at
    // once.
    if (model->isPlaying())
        post<Pause>(model->videoPlayer, note.type == UIType::hotspot ? Cadence::normal : Cadence::instant);
    // The cast gives null for an empty model or one of another kind. So only a hotspot with a
    // panorama hides the plane, and the rest leave it standing but covered.
    const auto* hotspot = dynamic_cast<const HotspotModel*>(note.model.get());
    if (hotspot && hotspot->mediaType == QKContent::MediaType::panorama)
        requestStateChange(State::hide);
    view().setCovered(true);
}

void PositionalMediaController::handleDismissUI(DismissUI& note)
{
    if (!coversPlanes(note.type))
        return;
    // Only a hotspot can have hidden the plane in `handleRequestUI`, so the other screens need no
    // change of state here.
    if (note.type == UIType::hotspot)
        requestStateChange(State::atRest);
    view().setCovered(false);
}

void PositionalMediaController::onBackgroundUp(const PointerEvent& event)
{
    // Pressed at 10.0 and released at 10.1 is a tap; released at 10.3 it is a pan, as is any drag.
    if (event.isDragging || engine().time.now - downTime >= tapSeconds)
        return;
    // With a custom video UI no button comes up, so on the phone the plane itself is the switch.
    // Otherwise the release is passed on as a hit on the background.
    if (model->customVideoUI && isInViewMode(ViewMode::phone))
        onTap();
    else
        post<BackgroundHit>(this);
}

// Two of the four cases act: entering while the film stands still plays it, and leaving while it
// plays pauses it. The other two already are as the gaze wants them.
void PositionalMediaController::onMediaPlaneCrossing(bool isEntering)
{
    // The gaze coming in plays and going out pauses, whatever came between: turning the film over at each crossing
    // would pause one that plays by itself as the gaze arrives, and start it as the gaze leaves.
    if (model->customVideoUI && isInViewMode(ViewMode::vr) && isEntering != model->isPlaying())
        onTap();
}

void PositionalMediaController::onTap()
{
    if (!model->videoPlayer || view().blockInteraction)
        return;
    // Counted before the direction is known, so a tap that pauses is a use as much as one that
    // plays.
    recordUse();
    if (!model->isPlaying())
        return play();
    post<Pause>(model->videoPlayer, Cadence::quicker);
    // The counterpart of the `PauseAllAudio` that is posted when this film gets under way.
    post<PlayActiveAudio>();
}

void PositionalMediaController::play(std::function<void()> onStarted)
{
    if (!model->videoPlayer)
        return;
    compose<Play>(model->videoPlayer, Cadence::normal)
        .onCompletion(*this,
            [this, onStarted = std::move(onStarted)] {
                if (onStarted)
                    onStarted();
                post<SetReticleState>(ReticleState::hidden);
                // The asset may have no usage record. The asset model itself is there, since only
                // a video is ever given a player.
                if (Usage* videoRecord = model->videoAssetModel->usageRecord)
                    videoRecord->addUsage();
            })
        .post();
}

// This counts the element's own record. The film's record is counted in `play`, so a tap that
// starts the film adds to both.
void PositionalMediaController::recordUse()
{
    model->usageRecord->addUsage();
    post<ActivateInteractiveElement>();
}

} // namespace Kesto::MVC
