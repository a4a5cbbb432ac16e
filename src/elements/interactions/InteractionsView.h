#pragma once

#include "presentation/ScreenModels.h"
#include "presentation/View.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto {
class RecyclingList;
}

namespace Kesto::MVC {

/// A panel at the side of the view that lists the stop's elements, under the count of those visited.
class InteractionsView final : public View<InteractionsModel>, public I2DUIView {
public:
    /// The model's height is in half units.
    static constexpr float rowHeight = InteractionsModel::buttonHeight / 2.0f;

    RecyclingList* recyclingList = nullptr;
    Button* exitButton = nullptr;

    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    static constexpr float headerHeight = Theme::barHeight;

    void update() override { fitToRows(); }
    void fitToRows();
    void setInteractionsCount();

    RectTransform* sheet = nullptr;
    Text* currentInteractions = nullptr;
    Text* totalInteractions = nullptr;
};

} // namespace Kesto::MVC
