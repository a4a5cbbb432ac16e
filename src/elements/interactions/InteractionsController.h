/*
 * Declares the controller that is itself the list's data source, so that row counts, heights and
 * cells are all answered from one place.
 */
#pragma once

#include "elements/interactions/InteractionsView.h"
#include "engine/ui/RecyclingList.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

/// Fills the list afresh each time it shows.
class InteractionsController final : public Controller<InteractionsModel, InteractionsView, I2DUIController>,
                                     private ListDataSource {
public:
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    // No model means no rows, and so no reason for the list to ask cellForRow(), which reads the
    // model without a test.
    int rowCount() const override { return model ? int(model->interactionButtonsData.size()) : 0; }
    float rowHeight(int) const override { return InteractionsView::rowHeight; }
    ListCell& cellForRow(RecyclingList&, int row) override;
};

} // namespace Kesto::MVC
