#pragma once

#include "phone/hud/Main2DUIView.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

/// Keeps the display's counter of visited elements, and opens the list behind it.
class Main2DUIController final : public Controller<MainUIModel, Main2DUIView, I2DUIController> {
public:
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    /// Hotspots, 360 moments, then the videos among the positional media and the action zones.
    static std::vector<InteractionsModel::Row> getCurrentInteractionButtonsData();
    void calculateInteractions();
    void handleClickInteractionsCounter();
};

} // namespace Kesto::MVC
