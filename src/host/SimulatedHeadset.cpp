/*
 * Turns mouse, finger and key events into the state of a headset and its hand controller. Each
 * frame should start with beginFrame(), which clears the last frame's button changes, before
 * handle() takes the new events. Pointer positions set the aim, and presses set the buttons and
 * the thumb.
 */
#include "host/SimulatedHeadset.h"

#include "engine/render/Viewpoint.h"

#include <cmath>
#include <utility>

namespace Kesto::Host {

namespace {

/// How far a drag takes the thumb from the touchpad's centre to its edge.
constexpr float touchpadRadiusPixels = 150;

} // namespace

void SimulatedHeadset::beginFrame()
{
    // Only isHeld carries over; wentDown and wentUp fall back to their defaults, so a change shows
    // for one frame.
    for (ButtonState& state : buttons)
        state = {.isHeld = state.isHeld};
}

void SimulatedHeadset::handle(const InputEvent& event, Vec2 screenSize)
{
    if (const auto* finger = std::get_if<FingerEvent>(&event))
        handleFinger(*finger, screenSize);
    else if (const auto* move = std::get_if<MouseMoveEvent>(&event))
        aimAt(move->position, screenSize);
    else if (const auto* key = std::get_if<KeyEvent>(&event); key && !key->isRepeat)
        handleKey(*key);
}

void SimulatedHeadset::loadDevice(const std::string& name)
{
    loadedDevice = name;
    // Undoes the sensor's present turn about the y axis, so that the view starts facing ahead: a
    // turn of 30 degrees is countered by -30. Pitch and roll are kept.
    toTrackingSpace = fromEuler({0, -toEuler(sensor.rotation()).y, 0});
}

std::optional<Vec2> SimulatedHeadset::touch() const
{
    return button(Button::touchpad).isHeld ? std::optional(thumb) : std::nullopt;
}

void SimulatedHeadset::handleFinger(const FingerEvent& finger, Vec2 screenSize)
{
    aimAt(finger.position, screenSize);
    if (finger.phase == FingerEvent::Phase::down) {
        pressPosition = finger.position;
        setButton(hand ? Button::touchpad : Button::one, true);
    } else if (finger.phase == FingerEvent::Phase::up) {
        // Both are released, because the hand may have changed since the press. The one that was
        // not held is left unchanged by setButton().
        setButton(Button::touchpad, false);
        setButton(Button::one, false);
    }
    // A press puts the thumb at the centre. Dragging 75 pixels to the right gives 0.5, and from
    // 150 on it stays at 1.
    thumb = glm::clamp((finger.position - pressPosition) / touchpadRadiusPixels, -1.0f, 1.0f);
}

void SimulatedHeadset::handleKey(const KeyEvent& event)
{
    if (event.key == Key::escape)
        setButton(Button::back, event.isDown);
    else if (event.key == Key::c && event.isDown)
        hand = hand == Hand::left ? std::nullopt : std::optional(hand ? Hand::left : Hand::right);
}

void SimulatedHeadset::aimAt(Vec2 screenPoint, Vec2 screenSize)
{
    const Viewpoint view{.screenSize = screenSize, .isStereo = true};
    // Folds both eyes' views onto one: with eyes 640 pixels wide, x = 800 becomes 160, which the
    // next line maps to -0.5 of the half extent.
    const Vec2 inEye(std::fmod(screenPoint.x, view.eyeSize().x), screenPoint.y);
    aim = lookRotation({(inEye / view.eyeSize() * 2.0f - 1.0f) * view.halfExtent(), 1});
}

void SimulatedHeadset::setButton(Button which, bool isDown)
{
    ButtonState& state = buttons[std::size_t(which)];
    // A repeated state changes nothing. A press and release within one frame set both flags, so a
    // quick click is not lost.
    if (std::exchange(state.isHeld, isDown) != isDown)
        (isDown ? state.wentDown : state.wentUp) = true;
}

} // namespace Kesto::Host
