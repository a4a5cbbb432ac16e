#pragma once

#include "engine/ports/HandController.h"
#include "engine/ports/HeadSensor.h"
#include "engine/ports/InputEvent.h"
#include "engine/ports/XrSystem.h"

#include <array>

namespace Kesto::Host {

/// A headset made of a head sensor, with a hand controller made of the mouse and keys. The controller points at the
/// mouse in whichever eye's view that is. The left button is its touchpad, or without it the headset's select button;
/// Escape is Back; C passes the controller from the right hand to the left, puts it down, and picks it up again.
class SimulatedHeadset final : public XrSystem, public HandController {
public:
    explicit SimulatedHeadset(const HeadSensor& sensor)
        : sensor(sensor)
    {
    }

    std::string loadedDevice = "None";
    /// The hand that holds the controller; none while it is disconnected.
    std::optional<Hand> hand = Hand::right;
    /// Of the controller, from where the head points.
    Quat aim;

    void beginFrame();
    void handle(const InputEvent&, Vec2 screenSize);

    void loadDevice(const std::string& name) override;
    bool isEnabled() const override { return enabled && loadedDevice != "None"; }
    void setEnabled(bool value) override { enabled = value; }
    Quat eyeRotation() const override { return toTrackingSpace * sensor.rotation(); }

    bool isConnected(Hand which) const override { return hand == which; }
    Quat rotation(Hand which) const override { return hand == which ? eyeRotation() * aim : eyeRotation(); }
    ButtonState button(Button which) const override { return buttons[std::size_t(which)]; }
    std::optional<Vec2> touch() const override;

private:
    void handleFinger(const FingerEvent&, Vec2 screenSize);
    void handleKey(const KeyEvent&);
    void aimAt(Vec2 screenPoint, Vec2 screenSize);
    void setButton(Button, bool isDown);

    const HeadSensor& sensor;
    Quat toTrackingSpace;
    bool enabled = false;
    std::array<ButtonState, 3> buttons;
    Vec2 pressPosition;
    Vec2 thumb;
};

} // namespace Kesto::Host
