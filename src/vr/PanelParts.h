#pragma once

#include "engine/tween/Tween.h"
#include "input/ControllerState.h"
#include "presentation/widgets/Widgets.h"

// What the VR panels are made of.
namespace Kesto::MVC {

/// Panels are drawn over the elements of the stop, however near those are.
inline constexpr int panelSortingOrder = 100;

/// A canvas in the scene that faces the origin of `parent` from `pitch` degrees below its z axis. A unit of it spans
/// 0.075 degrees, so that the theme's body text is a good degree tall.
Node& panelCanvas(Node& parent, std::string name, float pitch);
void setPanelPitch(Node& canvas, float pitch);

/// Turns the node, level, to where the visitor is looking.
void faceHeadYaw(Node&);

/// Calls back when the pointer comes over the node or anything below it, and when it leaves.
void onHover(Node&, const Owner&, std::function<void(bool isOver)>);

/// Calls back at each press of a button of whichever module is primary.
void onPrimaryButton(const Owner&, ControllerState::Button ControllerState::Buttons::*, std::function<void()>);

/// A disc with an icon or a word, for a gaze or a hand to click.
class PanelButton final : public Button {
public:
    static PanelButton& make(Node& parent, std::string name, Icon, const Place&, Completion onClick);

    Image* background = nullptr;
    Text* face = nullptr;
    CanvasGroup* group = nullptr;

    void showCaption(std::string);
    /// The face shrinks away and comes back as whatever `next` gives by then.
    void swapIcon(std::function<Icon()> next);
    void punch(float amount, float duration);
    void scale(float to, float duration);

    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;

private:
    void onDisable() override;
};

} // namespace Kesto::MVC
