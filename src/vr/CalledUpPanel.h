#pragma once

#include "core/States.h"
#include "vr/PanelParts.h"

namespace Kesto::MVC {

/// A bar of three buttons that waits below the line of sight, or ahead of a visitor who has an options button. While
/// dismissed it turns with the head; called up, it stays put and fades away by itself when left alone.
class CalledUpPanel final : public Component {
public:
    static constexpr float cellSize = 100;
    static constexpr float barHeight = 116;
    static constexpr float barAlpha = 0.39f;
    static constexpr float punchAmount = 0.1f;

    /// Builds the bar, with no buttons yet, below `parent`.
    static CalledUpPanel& make(Node& parent);
    PanelButton& addButton(std::string name, Icon, Completion onClick);
    /// Once the device registry is there: puts the bar where the device wants it, and has `owner` hear the calls. Each
    /// press of the options button calls `onOptions`; where there are no buttons, each change of the look's pitch calls
    /// `onLookPitch`.
    void suitDevice(const Owner& owner, std::function<void()> onOptions,
        std::function<void(LookPitchState previous, LookPitchState current)> onLookPitch);

    /// Its alpha and its node's active flag show and hide the bar.
    CanvasGroup* group = nullptr;
    Image* background = nullptr;
    LayoutGroup* buttonRow = nullptr;
    std::vector<PanelButton*> buttons;

    /// The buttons have been revealed, and answer the pointer.
    bool isInitted = false;
    /// Stays set when the bar fades away by itself.
    bool isAwake = false;
    Signal<> autoHidden;
    Signal<> pointerLeft;

    /// At once and for good, in front of the visitor.
    void appear();
    void fadeIn(float duration);
    void fadeOut(float duration);

private:
    void update() override;
    void onPanelHover(bool isOver);
    void onButtonHover(PanelButton&, bool isOver);
    void hideAfterAWhile();
    void resetButtonFocus();
};

} // namespace Kesto::MVC
