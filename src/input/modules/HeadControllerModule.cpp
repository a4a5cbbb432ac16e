/*
 * Carries the camera and decides where it looks. Editor keys, `lookAt` and scene changes write the
 * shared head offset, `updateCameraLocal` joins it with the tracked eye rotation, and
 * `updateGlobalHeadOrientation` publishes the result, which screen panning reads back. The fade
 * and scene handlers can hold a message open until their time has passed. `buildTemplate` must
 * come before `init`, which uses the nodes it creates.
 */
#include "input/modules/HeadControllerModule.h"

#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/events/Input.h"
#include "engine/ports/Window.h"
#include "engine/ports/XrSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "input/Tracking.h"
#include "input/gaze/Reticle.h"
#include "input/modules/CameraFade.h"
#include "input/triggers/KestoEventTrigger.h"
#include "kernel/VLogger.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace Kesto {

using namespace Notify;

namespace {

constexpr float backgroundRadius = 5000;
/// The share of the remaining way that the camera goes in a second, were it to keep its speed.
constexpr float followRate = 10;

/// The last hundredth of a degree is skipped, so that the view comes to rest and is no longer drawn.
Quat approach(Quat from, Quat to, float amount)
{
    constexpr float negligible = 1e-4f;
    const Quat next = lerp(from, to, amount);
    // A quaternion and its negation are the same rotation, so being close to either one counts as
    // having arrived.
    return std::min(glm::length(next - to), glm::length(next + to)) < negligible ? to : next;
}

void panEditorMode()
{
    constexpr float degreesPerPixel = 0.3f;
    const Input& input = engine().input();
    Vec3 offset = core().globalState.headOffsetRotation;

    if (input.wasKeyPressed(Key::leftAlt))
        engine().ports.window->setCursorVisible(false);
    // The arrows roll in quarter turns, and not while Alt is held. Starting from 0 the roll stays
    // within -90 to 180: at 90 one more step right is allowed, at 180 none.
    if (input.isKeyHeld(Key::leftAlt))
        offset += Vec3(-input.mouseDelta().y, input.mouseDelta().x, 0) * degreesPerPixel;
    else if (input.wasKeyPressed(Key::leftArrow) && offset.z > -45)
        offset.z -= 90;
    else if (input.wasKeyPressed(Key::rightArrow) && offset.z < 135)
        offset.z += 90;
    if (input.wasKeyReleased(Key::leftAlt))
        engine().ports.window->setCursorVisible(true);

    core().globalState.headOffsetRotation = offset;
}

} // namespace

void HeadControllerModule::buildTemplate()
{
    head = &node().addChild("Head");
    camera = &head->addChild("Camera").add<Camera>();
    fade = &camera->node().addChild("Fade").add<CameraFade>();

    backgroundCollider = &node().addChild("Background Collider");
    backgroundCollider->tag = Tag::nonInteractive;
    backgroundCollider->add<SphereCollider>(backgroundRadius);
    backgroundCollider->add<KestoEventTrigger>().addListener(
        PointerEventType::click, *this, [this] { onBackgroundClick(); });
    backgroundCollider->setActive(false);
}

void HeadControllerModule::init()
{
    ControllerModule::init();
    addHandler(&HeadControllerModule::handleCameraFade);
    addHandler(&HeadControllerModule::handleSceneWillChange);
    addHandler<SetLookAt>([this](SetLookAt& note) { lookAt(note.targetPos, note.duration); });
    backgroundCollider->setActive(true);
}

void HeadControllerModule::frameUpdate()
{
    if (isEditor())
        panEditorMode();
    // The order counts: the pan sets the offset, the camera follows it, and the published
    // orientation and the gaze ray then use this frame's view. At 60 frames a second the camera
    // covers about 0.17 of the remaining way in a frame.
    updateCameraLocal(engine().time.delta * followRate);
    updateGlobalHeadOrientation();
    if (gazeFocus.isDue())
        gazeFocus.report(raycast(camera->viewportRay(Vec2(0.5f))));
}

bool HeadControllerModule::handleCameraFade(FadeCamera& note)
{
    const bool isThere = note.alpha == fade->alpha();
    // A fade may be passing through the requested alpha on its way elsewhere. With a fade to 1
    // just begun at 0, a request for 0 must still replace it, or the screen would go dark.
    if (!isThere || fade->isFading())
        fade->startFade(note.alpha, note.duration);
    if (isThere)
        return true;
    // Each request takes its own time, whether or not another has replaced its fade by then.
    delayedCall(*this, note.duration, [held = Held(note, *this)]() mutable { held.release(); });
    return false;
}

bool HeadControllerModule::handleSceneWillChange(SceneWillChange& note)
{
    if (!note.fromScene)
        return true;
    // The offset cancels the tracked yaw, so the view faces ahead: a head at 90 gets 270, and the
    // two add up to a full turn.
    resetOffset(360 - eyeAngles().y);
    note.delayedCompletion(*this, Cadence::quick);
    return false;
}

void HeadControllerModule::onBackgroundClick()
{
    post<BackgroundHit>(this);
}

void HeadControllerModule::lookAt(Vec3 targetPos, float duration)
{
    Node& eye = camera->node();
    // The offset is what the head's own yaw leaves to be done: for a target at 100 and a head at
    // 30 it is 70.
    if (engine().ports.xr->isEnabled())
        return resetOffset(toEuler(lookRotation(targetPos - eye.worldPosition())).y - eyeAngles().y);

    killTweens(eye);
    // The tween turns the camera itself, so each step also stores the matching offset; otherwise
    // `updateCameraLocal` would pull the view back to the old one. Roll is left out.
    turnToward(eye, targetPos, duration).onUpdate(*this, [&eye] {
        core().globalState.headOffsetRotation = Vec3(Vec2(toEuler(eye.localRotation) - eyeAngles()), 0);
    });
}

void HeadControllerModule::resetOffset(float yaw)
{
    // A turn still under way would overwrite the new offset at its next step.
    killTweens(camera->node());
    core().globalState.headOffsetRotation = Vec3(0, wrapDegrees(yaw), 0);
    updateCameraLocal(1);
}

void HeadControllerModule::updateCameraLocal(float amount)
{
    const XrSystem& xr = *engine().ports.xr;
    const Vec3 offset = core().globalState.headOffsetRotation;
    Quat& rotation = camera->node().localRotation;
    camera->isStereo = xr.isEnabled();

    // In a headset the yaw goes on the parent node and the camera takes the tracked rotation
    // untouched. Otherwise the parent is neutral and the camera holds the sum, with the roll taken
    // from the keys in the editor and from tracking elsewhere.
    if (xr.isEnabled() && !isEditor()) {
        head->localRotation = fromEuler({0, offset.y, 0});
        rotation = xr.eyeRotation();
    } else {
        const Vec3 eye = eyeAngles();
        head->localRotation = Quat();
        rotation = approach(rotation, fromEuler({Vec2(eye + offset), isEditor() ? offset.z : eye.z}), amount);
    }
}

void HeadControllerModule::updateGlobalHeadOrientation() const
{
    core().globalState.headOrientationHF = toEuler(camera->node().worldRotation());
    core().globalState.headForwardVector = camera->node().forward();
}

void HeadControllerModule::printOrientation() const
{
    VLogger::info(LogCategory::input, "TRACKING : head - {0} | cam  - {1} | gyro - {2}", toEuler(head->localRotation),
        toEuler(camera->node().localRotation), eyeAngles());
}

} // namespace Kesto
