#pragma once

#include "presentation/Controller.h"
#include "presentation/ScreenModels.h"
#include "presentation/widgets/Widgets.h"

#include <array>

namespace Kesto::MVC {

/// A titled message with up to three actions. A native one is handed to the system's alert and dismisses itself at
/// once, so the view never shows and the registry is free for the next.
class PopupDialogue2DView final : public View<PopupDialogue2DModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void showSystemAlert();
    void fill();
    void animate(bool visible, Completion onComplete);
    void onButtonClicked(std::size_t index);
    void dismiss();

    CanvasGroup* canvasGroup = nullptr;
    Image* fadeUnderlay = nullptr;
    Image* background = nullptr;
    Text* title = nullptr;
    Text* body = nullptr;
    Node* buttonRow = nullptr;
    std::array<ThemedButton*, PopupDialogue2DModel::mostButtons> buttons{};
};

class PopupDialogue2DController final : public Controller<PopupDialogue2DModel, PopupDialogue2DView, I2DUIController> {
};

} // namespace Kesto::MVC
