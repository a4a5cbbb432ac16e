#pragma once

#include "engine/ui/RecyclingList.h"
#include "phone/browser/InstitutionBrowserView.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

/// Lets the visitor pick an institution, and narrows the list to the names that are like what is typed.
class InstitutionBrowserController final
    : public Controller<InstitutionBrowserModel, InstitutionBrowserView, I2DUIController>,
      private ListDataSource {
public:
    void openSearch();
    /// Brings the whole list back.
    void exitSearch();
    /// A blank text leaves the rows as they are.
    void onSearchValueChange(const std::string& text);

private:
    void materializeSelf() override;
    void dematerializeSelf() override;

    int rowCount() const override { return int(model->filteredInstitutions.size()); }
    float rowHeight(int) const override { return InstitutionBrowserView::buttonHeight; }
    ListCell& cellForRow(RecyclingList&, int row) override;

    void filterSearch(const std::string& text);

    /// Owns the listeners and the list's rows, which need the model.
    Owner opening;
};

} // namespace Kesto::MVC
