/*
 * Makes the row of round-the-clock controls under a video and animates its appearance. `build`
 * must come first, since the other methods use the group and buttons it stores. `unfold` starts
 * from `reset`, opens the row, then brings in its buttons one by one and leaves the row to fade;
 * `show` and `hide` afterwards change only the group's alpha.
 */
#include "vr/hotspot/HotspotVideoButtons.h"

#include "core/Cadence.h"

namespace Kesto::MVC {

namespace {

constexpr float rowScale = 3;
constexpr float buttonSize = 120;
constexpr float buttonStep = 170;

} // namespace

PanelButton& hotspotButton(Node& parent, std::string name, Icon pictogram, const Place& place, Completion onClick)
{
    auto& button = PanelButton::make(parent, std::move(name), pictogram, place, std::move(onClick));
    onHover(button.node(), button, [&button](bool isOver) { button.scale(isOver ? 1.2f : 1, Cadence::quick); });
    button.clicked.connect(button, [&button] { button.punch(-0.1f, Cadence::quick); });
    return button;
}

void HotspotVideoButtons::build(Completion onVolume, Completion onPlay, Completion onClose)
{
    group = &node().add<CanvasGroup>();
    // Slots -1, 0 and 1 stand at x -170, 0 and 170, which leaves 50 between buttons 120 wide.
    const auto at = [](float slot) { return Place{Anchor::center, Vec2(buttonSize), {slot * buttonStep, 0}}; };
    volume = &hotspotButton(node(), "Volume", Icon::volumeOn, at(-1), std::move(onVolume));
    playPause = &hotspotButton(node(), "Play", Icon::pause, at(0), std::move(onPlay));
    buttons = {volume, playPause, &hotspotButton(node(), "Close", Icon::close, at(1), std::move(onClose))};
}

void HotspotVideoButtons::reset()
{
    unfolding.dropCallbacks();
    killTweens(*group);
    group->alpha = 0;
    // No width but full height, so the row opens sideways.
    node().localScale = {0, rowScale, rowScale};
    for (PanelButton* button : buttons) {
        button->node().localScale = Vec3(0.5f);
        button->group->alpha = 0;
    }
}

void HotspotVideoButtons::unfold(Completion onComplete)
{
    reset();
    fadeTo(*group, 1, Cadence::quicker);
    const Sequence steps = sequence(unfolding).append(scaleTo(node(), rowScale, Cadence::normal));
    // `at` grows before its use: the first button starts one `quicker` after the row has opened,
    // the third after three.
    for (float at = Cadence::normal; PanelButton * button : buttons) {
        at += Cadence::quicker;
        steps.insert(at, fadeTo(*button->group, 1, Cadence::quick))
            .insert(at, scaleTo(button->node(), 1, Cadence::quick));
    }
    steps.onComplete(*this, [this, onComplete] {
        hide(idleDelay);
        onComplete();
    });
}

void HotspotVideoButtons::show(Completion onComplete)
{
    killTweens(*group);
    fadeTo(*group, 1, Cadence::normal).onComplete(std::move(onComplete));
}

void HotspotVideoButtons::hide(float delay)
{
    // Also drops a hide still waiting out its delay.
    killTweens(*group);
    fadeTo(*group, 0, Cadence::normal).delay(delay);
}

} // namespace Kesto::MVC
