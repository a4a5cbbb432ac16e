/*
 * Drives an element's state and its ties to input, scene and video players. A request sets an
 * observable state, whose observer has the view show the change and then lets the kind track it.
 * Callbacks that must not outlast the stop hang on a separate owner, which is emptied when the
 * element dematerializes.
 */
#include "elements/InteractiveElementController.h"

#include "content/SceneInfo.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "input/DeviceRegistry.h"
#include "playback/KestoVideoPlayer.h"

namespace Kesto::MVC {

using namespace Notify;

void IInteractiveElementController::initSelf()
{
    // Owned by the controller, not by `materialization`, so dropping the callbacks there leaves
    // this observer in place.
    element().state.addObserver(*this, [this](State previous, State current) { onStateChange(previous, current); });
    addListener(&IInteractiveElementController::handleRequestLookAt);
}

void IInteractiveElementController::dematerializeSelf()
{
    materialization.dropCallbacks();
    // It will not hear the messages that would have ended these.
    element().blockStateChange = false;
    isFocused = false;
    isPointerDownOnTrigger = false;
}

void IInteractiveElementController::requestStateChange(State requested)
{
    if (!element().blockStateChange)
        element().state = requested;
}

void IInteractiveElementController::onStateChange(State previous, State current)
{
    // A kind whose view is no element view fails here with std::bad_cast.
    dynamic_cast<IInteractiveElementView&>(viewBase()).showState(previous, current);
    trackState(current);
}

void IInteractiveElementController::requestOpeningState(const SceneDidChange& note)
{
    requestStateChange(note.sceneInfo->willPlayIntroVideo ? State::hide : State::atRest);
}

void IInteractiveElementController::observePointerState(std::function<void(PointerState)> handler)
{
    const DeviceRegistry* devices = core().deviceRegistry;
    if (!devices)
        return;
    devices->primaryInputModule.value()->controllerState.pointerState.addObserver(
        materialization, [this, handler = std::move(handler)](PointerState pointerState) {
            // Tested at each change rather than on subscribing, since the element may be pressed
            // or hidden later.
            if (isInScene() && !isPointerDownOnTrigger && !isIn(State::hide))
                handler(pointerState);
        });
}

void IInteractiveElementController::requestPlayer(
    std::shared_ptr<VideoAssetModel> asset, VideoType type, std::function<void(KestoVideoPlayer&)> onDelivered)
{
    // Two owners matter here: the delivery ends with `materialization`, but the request belongs to
    // the controller. A late answer is therefore still received, finds `deliver` empty and returns
    // the player.
    const Callback<void(KestoVideoPlayer&)> deliver(materialization, std::move(onDelivered));
    const auto receive = [deliver](RequestPlayer& note) {
        if (note.player && deliver)
            deliver(*note.player);
        else
            freePlayer(note.player);
    };
    compose<RequestPlayer>(std::move(asset), type).onCompletion(*this, receive).post();
}

void IInteractiveElementController::freePlayer(Handle<KestoVideoPlayer>& player)
{
    // The caller's handle is cleared before the message goes out, so a second call finds nothing
    // to free.
    if (player)
        post<FreePlayer>(std::exchange(player, nullptr));
}

void IInteractiveElementController::handleRequestLookAt(RequestLookAt& note)
{
    // The request names one element by id, and the others ignore it.
    if (note.id == element().id)
        post<SetLookAt>(element().worldCoordinates, Cadence::normal);
}

} // namespace Kesto::MVC
