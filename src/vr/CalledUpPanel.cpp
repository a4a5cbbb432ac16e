#include "vr/CalledUpPanel.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "input/DeviceRegistry.h"

namespace Kesto::MVC {

namespace {

/// Degrees below the horizon. A gaze counts as looking down from 25.
constexpr float lookDownPitch = 38;
constexpr float inViewPitch = 16;

constexpr float discSize = 84;
constexpr float idleSeconds = 3;
constexpr float refocusSeconds = 2;
constexpr float followRate = 5;

/// Level, at the yaw of the head's slow orientation, which only a large step of the head moves: a bar that waits to be
/// called up keeps still while the head merely trembles.
Quat restingYaw()
{
    return fromEuler({0, core().globalState.headOrientationLF.value().y, 0});
}

} // namespace

CalledUpPanel& CalledUpPanel::make(Node& parent)
{
    auto& bar = parent.addChild("Panel").add<CalledUpPanel>();
    Node& canvas = panelCanvas(bar.node(), "Canvas", lookDownPitch);
    bar.group = &canvas.add<CanvasGroup>();

    Node& surface = box(canvas, "Bar", {Anchor::center, {0, barHeight}});
    bar.background = &surface.add<Image>(Theme::ink.withAlpha(0), Image::fullyRound);
    onHover(surface, bar, [&bar](bool isOver) { bar.onPanelHover(isOver); });
    bar.buttonRow = &row(surface, "Buttons", {}, 35);
    bar.buttonRow->alignment = Vec2(0.5f);
    return bar;
}

PanelButton& CalledUpPanel::addButton(std::string name, Icon pictogram, Completion onClick)
{
    Node& cell = box(buttonRow->node(), "Cell", {Anchor::center, Vec2(cellSize)});
    auto& button =
        PanelButton::make(cell, std::move(name), pictogram, {Anchor::center, Vec2(discSize)}, std::move(onClick));
    button.group->alpha = 0;
    button.clicked.connect(button, [&button] { button.punch(punchAmount, Cadence::quick); });
    onHover(button.node(), *this, [this, &button](bool isOver) { onButtonHover(button, isOver); });
    return *buttons.emplace_back(&button);
}

void CalledUpPanel::suitDevice(const Owner& owner, std::function<void()> onOptions,
    std::function<void(LookPitchState, LookPitchState)> onLookPitch)
{
    const bool hasButtons = core().deviceRegistry->hasPhysicalButtons;
    setPanelPitch(group->node(), hasButtons ? inViewPitch : lookDownPitch);
    onPrimaryButton(owner, &ControllerState::Buttons::c, std::move(onOptions));
    if (!hasButtons)
        core().globalState.lookPitchState.addObserver(owner, std::move(onLookPitch));
}

void CalledUpPanel::update()
{
    if (isAwake)
        return;
    node().localRotation = lerp(node().localRotation, restingYaw(), engine().time.delta * followRate);
}

void CalledUpPanel::appear()
{
    node().localRotation = restingYaw();
    killTweens(*group);
    group->alpha = 1;
    group->node().setActive(true);
}

void CalledUpPanel::fadeIn(float duration)
{
    // It may have faded away by itself, and stayed behind.
    if (!group->node().isActive())
        node().localRotation = restingYaw();
    isAwake = true;
    group->node().setActive(true);
    killTweens(*group);
    fadeTo(*group, 1, duration).onComplete(*this, [this] { hideAfterAWhile(); });
}

void CalledUpPanel::fadeOut(float duration)
{
    isAwake = false;
    killTweens(*group);
    fadeTo(*group, 0, duration).onComplete(*this, [this] { group->node().setActive(false); });
    resetButtonFocus();
}

void CalledUpPanel::hideAfterAWhile()
{
    fadeTo(*group, 0, Cadence::normal).delay(idleSeconds).onComplete(*this, [this] {
        group->node().setActive(false);
        autoHidden.emit();
    });
}

void CalledUpPanel::onPanelHover(bool isOver)
{
    // A bar that is being dismissed, or has gone, is not called back by a pointer that passes over it.
    if (!isAwake || !group->node().isActiveInHierarchy())
        return;
    killTweens(*group);
    fadeTo(*group, 1, Cadence::normal);
    if (!isOver) {
        pointerLeft.emit();
        hideAfterAWhile();
    }
}

void CalledUpPanel::onButtonHover(PanelButton& hovered, bool isOver)
{
    if (!isInitted)
        return;
    for (PanelButton* button : buttons)
        button->scale(isOver ? 0.9f : 1, refocusSeconds);
    hovered.scale(isOver ? 1.1f : 1, Cadence::quick);
}

void CalledUpPanel::resetButtonFocus()
{
    for (PanelButton* button : buttons)
        button->scale(1, refocusSeconds);
}

} // namespace Kesto::MVC
