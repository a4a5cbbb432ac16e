#pragma once

#include "engine/physics/Raycast.h"
#include "kernel/EnumNames.h"
#include "kernel/Observable.h"

namespace Kesto {

enum class PointerState {
    undefined,
    free, ///< released, or merely pointing
    focused, ///< no module sets it
    attached, ///< a finger is down
    triggered, ///< a click or a tap at the current raycast hit
};

enum class ActivationMode { undefined, activate, deactivate, options, navigation };
enum class ControllerHand { undefined, left, right };

enum class AxisDirection { undefined, left, right, up, down, upLeft, upRight, downRight, downLeft };
constexpr auto enumNames(AxisDirection)
{
    return nameTable({"Undefined", "Left", "Right", "Up", "Down", "UpLeft", "UpRight", "DownRight", "DownLeft"});
}

/// What a device is doing, in terms that are the same for every device. Its module writes it and everyone else
/// observes. `raycastHit` is set before `pointerState`, and a miss changes neither, so a hit may be an old one.
struct ControllerState {
    /// A touch screen, in pixels, or a touchpad, from -1 to 1.
    struct AxisControl {
        Observable<bool> isMultiInput;
        Observable<bool> isActive;
        Observable<Vec2> start;
        Observable<Vec2> current;
        Observable<Vec2> end;
        Observable<bool> isPressed;
        /// A swipe's direction, and at once `undefined` again.
        Observable<AxisDirection> direction;
    };

    /// A press is a pulse: `isPressed` rises and falls within one call.
    struct Button {
        void pulse();
        void pulse(ActivationMode);

        Observable<bool> isPressed;
        /// Undefined until the first press.
        ActivationMode activationMode = ActivationMode::undefined;
    };

    struct Buttons {
        /// Both act on `isPressed` of the first button that carries the mode now, if there is one.
        void addObserver(const Owner&, ActivationMode, std::function<void(bool previous, bool current)>);
        void removeObserver(const Owner&, ActivationMode);

        Button a;
        Button b; ///< back
        Button c; ///< options
        Button d;
    };

    /// A click that casts no ray: triggered, and at once free again.
    void pulseTrigger();

    Observable<PointerState> pointerState;
    Observable<RaycastHit> raycastHit;
    AxisControl touch;
    Buttons buttons;
};

} // namespace Kesto
