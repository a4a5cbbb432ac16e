/*
 * Turns a change of view mode into a change of XR device. `setMode` writes the shared mode and
 * input type, then starts `switchDevice`, which darkens the cover, waits for `loadDevice` and lets
 * the cover fade. The routines and the cover's tweens belong to `modeSwitch`, so dropping its
 * callbacks ends a switch as a whole. Around a device load the tracked yaw is added to the global
 * head offset, which keeps the viewer facing the same way.
 */
#include "input/modules/CardboardHeadControllerModule.h"

#include "bus/UIMessages.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/events/Input.h"
#include "engine/ports/XrSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewCover.h"
#include "engine/tween/Tween.h"
#include "input/Tracking.h"
#include "input/gaze/GazeClick.h"
#include "input/gaze/Reticle.h"

namespace Kesto {

using namespace Notify;

namespace {

constexpr const char* noDevice = "None";
constexpr const char* cardboardDevice = "Cardboard";
constexpr float reloadDelay = 0.2f;
constexpr float reticleDelay = 0.6f;
constexpr float uncoverDelay = 0.5f;

bool blursBehind(MVC::UIType type)
{
    return type == MVC::UIType::hotspot && core().globalState.viewMode != ViewMode::vr;
}

} // namespace

void CardboardHeadControllerModule::buildTemplate()
{
    HeadControllerModule::buildTemplate();
    switchCover = &node().addChild("Mode Switch Cover").add<ViewCover>();
    switchCover->color = Color::clear();

    reticle = &Reticle::addPointer(node(), camera->node());
    reticle->node().add<GazeClick>();
    reticle->node().setActive(false);
}

void CardboardHeadControllerModule::init()
{
    HeadControllerModule::init();
    addHandler(&CardboardHeadControllerModule::handleViewModeChanged);
    addHandler<SetReticleState>([this](SetReticleState& note) { reticle->setReticleState(note.state); });
    // A request can only switch the blur on and a dismissal can only switch it off, so panels for
    // which `blursBehind` is false leave it as it is.
    addHandler<RequestUI>([this](RequestUI& note) { camera->blursBackground |= blursBehind(note.type); });
    addHandler<DismissUI>([this](DismissUI& note) { camera->blursBackground &= !blursBehind(note.type); });
    addHandler<SetBlurBackground>([this](SetBlurBackground& note) { camera->blursBackground = note.active; });

    // A tour that a link restarts begins like the first: flat, and facing ahead.
    engine().ports.xr->loadDevice(noDevice);
    // `setMode` drops whatever `modeSwitch` is running, so the direct load must start after it.
    // That load does not wait for the cover to darken, as the one inside `switchDevice` does.
    setMode(ViewMode::phone);
    Kesto::startRoutine(modeSwitch, loadDevice(false));
}

void CardboardHeadControllerModule::frameUpdate()
{
    HeadControllerModule::frameUpdate();
    if (engine().input().wasKeyPressed(Key::escape) && core().globalState.viewMode != ViewMode::phone)
        post<ChangeViewMode>(ViewMode::phone);
}

void CardboardHeadControllerModule::handleViewModeChanged(ChangeViewMode& note)
{
    // Only VR is claimed here; for phone mode `ScreenControllerModule` makes itself primary on the
    // same message.
    if (note.viewMode == ViewMode::vr)
        becomePrimary();
    if (note.viewMode != ViewMode::undefined)
        setMode(note.viewMode);
}

void CardboardHeadControllerModule::setMode(ViewMode mode)
{
    const bool isVR = mode == ViewMode::vr;
    core().globalState.viewMode = mode;
    core().globalState.inputType = isVR ? InputType::gaze : InputType::touch;
    setTouchReachesWorld(!isVR);
    if (!isVR)
        reticle->node().setActive(false);

    // Without this, a switch still waiting on its cover could load its own device after the newer
    // one had finished.
    modeSwitch.dropCallbacks();
    Kesto::startRoutine(modeSwitch, switchDevice(isVR));
}

Routine CardboardHeadControllerModule::switchDevice(bool enableVR)
{
    const Tween darkening = tween(modeSwitch, switchCover->color.a, 1, Cadence::normal);
    while (darkening.isActive())
        co_await nextFrame();

    // Started under `modeSwitch` too, so that a later switch stops the load along with the routine
    // that waits for it.
    const RoutineHandle loading = Kesto::startRoutine(modeSwitch, loadDevice(enableVR));
    co_await endOf(loading);

    if (enableVR) {
        reticle->node().setActive(true);
        reticle->appearAfter(reticleDelay);
    }
    tween(modeSwitch, switchCover->color.a, 0, Cadence::quick).delay(uncoverDelay);
}

Routine CardboardHeadControllerModule::loadDevice(bool enableVR)
{
    loadKeepingYaw(enableVR ? cardboardDevice : noDevice);
    co_await nextFrame();
    engine().ports.xr->setEnabled(enableVR);
    // The yaw stays as it is; the call is for its side effect, which is to set the camera at once
    // for the new stereo state instead of easing towards it.
    if (!isEditor())
        resetOffset(core().globalState.headOffsetRotation.value().y);
    if (enableVR)
        co_return;

    // Phone mode follows the viewer's head tracking too.
    co_await seconds(reloadDelay);
    // The device is loaded but stays disabled, so it supplies tracking while the picture remains
    // flat.
    if (!isEditor())
        loadKeepingYaw(cardboardDevice);
}

// The yaw passes from the eye to the offset in one step, so a switch that is cut short cannot lose it. The editor has
// no head to carry over, and its offset holds the pitch and the roll that the keys gave it.
void CardboardHeadControllerModule::loadKeepingYaw(const std::string& device)
{
    if (isEditor())
        return engine().ports.xr->loadDevice(device);
    // Read before the load, which may restart tracking from another yaw. With an offset of 350 and
    // a tracked yaw of 20 the sum is 370, which `resetOffset` wraps to 10.
    const float trackedYaw = eyeAngles().y;
    engine().ports.xr->loadDevice(device);
    resetOffset(core().globalState.headOffsetRotation.value().y + trackedYaw);
}

} // namespace Kesto
