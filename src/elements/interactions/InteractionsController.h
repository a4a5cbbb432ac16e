#pragma once

#include "engine/ui/RecyclingList.h"
#include "presentation/Controller.h"
#include "presentation/ScreenModels.h"
#include "presentation/widgets/Widgets.h"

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

class InteractionsController final : public Controller<InteractionsModel, InteractionsView, I2DUIController>,
                                     private ListDataSource {
public:
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    int rowCount() const override { return model ? int(model->interactionButtonsData.size()) : 0; }
    float rowHeight(int) const override { return InteractionsView::rowHeight; }
    ListCell& cellForRow(RecyclingList&, int row) override;
};

} // namespace Kesto::MVC
