/*
 * Holds the browser's full list beside the rows left by a search, as pointers to items it does not
 * own.
 */
#pragma once

#include "engine/Owner.h"
#include "presentation/Model.h"

#include <vector>

namespace QKContent {
class InstitutionItem;
}

namespace Kesto::MVC {

struct InstitutionBrowserModel : Model {
    using Items = std::vector<QKContent::InstitutionItem*>;

    // The second list copies the member, not the parameter, which has been moved from by then.
    InstitutionBrowserModel(Items items, Callback<void(int institutionId)> onInstitutionSelected)
        : allInstitutions(std::move(items))
        , filteredInstitutions(allInstitutions)
        , onInstitutionSelected(std::move(onInstitutionSelected))
    {
    }

    /// The downloaded ones first.
    Items allInstitutions;
    /// The rows that the list shows.
    Items filteredInstitutions;
    Callback<void(int institutionId)> onInstitutionSelected;
};

} // namespace Kesto::MVC
