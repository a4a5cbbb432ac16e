/*
 * Turns touches, button signals and bus messages into changes of the video's bars and into
 * requests to the rest of the app. The buttons and messages are wired once, in initSelf, so their
 * handlers check for a model; the pointer is observed only while there is one. A skip goes through
 * three steps: the bars leave, the camera fades, and the video is cancelled under that cover.
 */
#include "phone/video/Video2DUIController.h"

#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "input/DeviceRegistry.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

/// In pixels.
constexpr float longestTapTravel = 150;

double secondsSince(double time)
{
    return engine().time.now - time;
}

} // namespace

void Video2DUIController::initSelf()
{
    addListener<ChangePanMode>([this](ChangePanMode& note) {
        if (model)
            model->isPanning = note.isPanning;
    });
    addListener<BackgroundHit>(&Video2DUIController::handleBackgroundHit);
    view().skipPressed.connect(*this, [this] { handleSkipVideo(); });
    view().enterVRPressed.connect(*this, [this] { handleEnterVR(); });
}

void Video2DUIController::materializeSelf()
{
    const DeviceRegistry* devices = core().deviceRegistry;
    if (!model || !devices || !devices->primaryInputModule.value())
        return;
    ControllerState& device = devices->primaryInputModule.value()->controllerState;
    // The pointer handlers use the model unchecked. That holds because the observer is added only
    // with a model and dropped in dematerializeSelf.
    device.pointerState.addObserver(pointerObserver, [this, &device] { handlePointerState(device); });
}

void Video2DUIController::dematerializeSelf()
{
    pointerObserver.dropCallbacks();
}

void Video2DUIController::handleBackgroundHit()
{
    if (model && !model->isSkipping && !model->isOver())
        view().bars->toggleRegions();
}

void Video2DUIController::handleEnterVR()
{
    if (model && !model->isSkipping)
        view().bars->showRegions(false, {*this, [] { post<ChangeViewMode>(ViewMode::vr); }});
}

void Video2DUIController::handleSkipVideo()
{
    // Reads the old flag and sets it in one step, so a second press during a skip ends here.
    if (!model || std::exchange(model->isSkipping, true))
        return;
    // The skipped model is held by the callback, because the view may be bound to another video by
    // the time the bars are gone.
    view().bars->showRegions(false, {*this, [this, skipped = model] { cancelUnderCover(skipped); }});
}

void Video2DUIController::cancelUnderCover(const std::shared_ptr<VideoUIModel>& skipped)
{
    // The video may end by itself meanwhile, and a cancel would then strike the one that follows it.
    const auto isStillOn = [this, skipped] { return skipped == model && !skipped->isOver(); };
    if (!isStillOn())
        return;
    const auto cancel = [skipped, isStillOn] {
        skipped->isSkipping = false;
        // The video is checked a second time, since it may have ended during the fade. The camera
        // has to be faded back in either case.
        if (isStillOn())
            compose<UserIntentAction>(UserIntent::cancel).append<FadeCamera>(0.0f, Cadence::normal).post();
        else
            post<FadeCamera>(0.0f, Cadence::normal);
    };
    compose<FadeCamera>(1.0f, Cadence::normal).onCompletion(*this, cancel).post();
}

void Video2DUIController::handlePointerState(const ControllerState& device)
{
    if (device.pointerState == PointerState::attached)
        model->lastInteractionTime = engine().time.now;
    // This runs when the pointer's state changes, not each frame. A press renews the time, so it
    // never counts as idle itself, but a hold longer than the timeout hides the bars on release.
    const bool isIdle = secondsSince(model->lastInteractionTime) > VideoUIModel::interactionTimeout;
    if (isIdle && model->videoState == VideoState::playing && model->isShowing)
        view().bars->showRegions(false);
    checkForScreenAwaken(device);
}

void Video2DUIController::checkForScreenAwaken(const ControllerState& device)
{
    // For a quick cadence after a completed tap, further reports are ignored.
    if (model->isSkipping || model->isPanning || secondsSince(model->lastCompleteTapTime) < Cadence::quick)
        return;
    if (device.pointerState == PointerState::attached) {
        // The press is kept to judge the release by: it completes a tap if it is at most 150
        // pixels away and within a quick cadence.
        model->lastTapPoint = device.touch.start;
        model->lastTapTime = engine().time.now;
    } else if (glm::distance(device.touch.current.value(), model->lastTapPoint) <= longestTapTravel
        && secondsSince(model->lastTapTime) <= Cadence::quick) {
        model->lastCompleteTapTime = engine().time.now;
    }
    post<FocusObject>();
}

} // namespace Kesto::MVC
