/*
 * Supplies the parts from which the VR panels are built: a canvas placed on a sphere around its
 * parent, hover and controller callbacks, and a round button. Callbacks are tied to an owner
 * passed in by the caller. The button spreads its animations over separate targets, with hover
 * scaling on its own node, punches and colour on the disc, and icon swaps on the face, so they can
 * run at the same time.
 */
#include "vr/PanelParts.h"

#include "core/Core.h"
#include "engine/events/EventTrigger.h"
#include "engine/ui/Canvas.h"
#include "input/DeviceRegistry.h"

namespace Kesto::MVC {

namespace {

constexpr float panelDistance = 3;
constexpr float degreesPerUnit = 0.075f;

// Shared by the button's creation, the pointer's exit and disabling, so that all three agree on
// the resting colour.
constexpr Color restingDisc = Theme::ink.withAlpha(0.8f);

} // namespace

Node& panelCanvas(Node& parent, std::string name, float pitch)
{
    Node& canvas = parent.addChild(std::move(name));
    canvas.add<Canvas>(Canvas::Space::world, panelSortingOrder);
    // One unit is the length of its angle's arc at the panel's distance: 3 times 0.075 degrees in
    // radians is about 0.0039. A cell 100 units wide therefore spans about 7.5 degrees.
    canvas.localScale = Vec3(panelDistance * glm::radians(degreesPerUnit));
    setPanelPitch(canvas, pitch);
    return canvas;
}

void setPanelPitch(Node& canvas, float pitch)
{
    canvas.localRotation = fromEuler({pitch, 0, 0});
    // Derived from the rotation just set, so the canvas stays 3 away at any pitch and keeps facing
    // the origin. A pitch of 38 puts it about 1.85 below and 2.36 ahead.
    canvas.localPosition = canvas.localRotation * Vec3(0, 0, panelDistance);
}

void faceHeadYaw(Node& node)
{
    node.localRotation = fromEuler({0, core().globalState.headOrientationHF.value().y, 0});
}

void onHover(Node& node, const Owner& owner, std::function<void(bool)> call)
{
    auto& trigger = node.add<EventTrigger>();
    trigger.addListener(PointerEventType::enter, owner, [call] { call(true); });
    trigger.addListener(PointerEventType::exit, owner, [call] { call(false); });
}

void onPrimaryButton(
    const Owner& owner, ControllerState::Button ControllerState::Buttons::*button, std::function<void()> call)
{
    // It lives in the observer below, and so as long as that.
    const auto mapping = std::make_shared<Owner>();
    const Completion press(owner, std::move(call));
    core().deviceRegistry->primaryInputModule.initObserver(owner, [=](IControllerModule* module) {
        // When another module becomes primary, the observer on the old one goes first; otherwise
        // presses on both would call back. With no module nothing is observed until one arrives.
        mapping->dropCallbacks();
        if (!module)
            return;
        (module->controllerState.buttons.*button).isPressed.addObserver(*mapping, [press](bool isPressed) {
            // The state also changes on release, which is ignored.
            if (isPressed)
                press();
        });
    });
}

PanelButton& PanelButton::make(Node& parent, std::string name, Icon pictogram, const Place& place, Completion onClick)
{
    Node& node = box(parent, std::move(name), place);
    // With the pivot in the middle, the button grows and shrinks about its centre.
    movePivot(node, Vec2(0.5f));
    node.add<HitArea>();
    auto& button = node.add<PanelButton>();
    button.group = &node.add<CanvasGroup>();
    button.background = &shape(node, "Disc", restingDisc, {}, Image::fullyRound);
    // Rim and icon follow the button's height: at 84 the rim is 1.75 wide and the icon 42.
    shape(button.background->node(), "Rim", Theme::hairline, {}, Image::fullyRound).outlineWidth = place.size.y / 48;
    button.face = &icon(button.background->node(), "Face", pictogram, {}, place.size.y / 2);
    button.clicked.connect(button, std::move(onClick));
    return button;
}

void PanelButton::showCaption(std::string caption)
{
    face->text = std::move(caption);
    face->style = Theme::centered(Theme::heading);
    face->overflow = Text::Overflow::ellipsis;
}

void PanelButton::swapIcon(std::function<Icon()> next)
{
    // Clears what is left of an earlier swap, which would otherwise pull at the same alpha and
    // scale.
    killTweens(*face);
    killTweens(face->node());
    scaleTo(face->node(), 0.8f, Cadence::quick);
    fadeTo(*face, 0, Cadence::quick).onComplete(*this, [this, next = std::move(next)] {
        setIcon(*face, next());
        scaleTo(face->node(), 1, Cadence::quick);
        fadeTo(*face, 1, Cadence::quick);
    });
}

// On a node of its own, so that a punch and a hover never fight over one scale.
void PanelButton::punch(float amount, float duration)
{
    Node& disc = background->node();
    killTweens(disc);
    // A punch cut short leaves the disc at some scale in between, and the next would start from
    // there.
    disc.localScale = Vec3(1);
    punchScale(disc, Vec3(amount), duration, 1, 1);
}

void PanelButton::scale(float to, float duration)
{
    killTweens(node());
    scaleTo(node(), to, duration);
}

void PanelButton::onPointerEnter(const PointerEvent&)
{
    tween(*background, background->color, Theme::accent, Cadence::quicker);
}

void PanelButton::onPointerExit(const PointerEvent&)
{
    tween(*background, background->color, restingDisc, Cadence::quicker);
}

void PanelButton::onDisable()
{
    // A button hidden under the pointer may get no exit, so the colour is reset at once, with the
    // tween killed first so that it cannot overwrite it.
    Button::onDisable();
    killTweens(*background);
    background->color = restingDisc;
}

} // namespace Kesto::MVC
