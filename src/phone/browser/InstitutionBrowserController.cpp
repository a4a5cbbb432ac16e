/*
 * Connects the list and the search field to the model. Typing rebuilds the filtered rows from the
 * full list and reloads the view, and the list gets its cells through cellForRow. Listeners and
 * data source hang on one owner, so dematerializing drops them together.
 */
#include "phone/browser/InstitutionBrowserController.h"

#include "content/SearchContent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "kernel/JaroWinklerDistance.h"
#include "kernel/Unicode.h"
#include "phone/browser/InstitutionButton.h"

#include <algorithm>

namespace Kesto::MVC {

using namespace Helpers;
using QKContent::InstitutionItem;

namespace {

constexpr double lowestScore = 0.6;
/// A match that is on the device ranks here, however good or poor it is.
constexpr double downloadedConfidence = 0.9;

} // namespace

void InstitutionBrowserController::materializeSelf()
{
    const auto& [list, searchField, openButton] = view().components;
    list->scrollView().valueChanged.connect(opening, [this](float) { view().onScrollValueChanged(); });
    searchField->valueChanged.connect(opening, [this](const std::string& text) { onSearchValueChange(text); });
    openButton->clicked.connect(opening, [this] { view().isSearchActive() ? exitSearch() : openSearch(); });
    list->setDataSource(opening, *this);
    model->filteredInstitutions = model->allInstitutions;
}

void InstitutionBrowserController::dematerializeSelf()
{
    opening.dropCallbacks();
}

ListCell& InstitutionBrowserController::cellForRow(RecyclingList& list, int row)
{
    auto& cell = list.takeCell<InstitutionButton>(InstitutionButton::templatePath);
    cell.setData(*model->filteredInstitutions[std::size_t(row)], model->onInstitutionSelected);
    return cell;
}

void InstitutionBrowserController::openSearch()
{
    view().openSearch();
    // Focus comes second, because the view has to make the field interactable first.
    view().components.searchField->focus();
}

void InstitutionBrowserController::exitSearch()
{
    // Restored by hand, since filterSearch returns on a blank text without touching the rows.
    model->filteredInstitutions = model->allInstitutions;
    view().exitSearch();
    view().refresh();
    view().components.searchField->blur();
}

void InstitutionBrowserController::onSearchValueChange(const std::string& text)
{
    filterSearch(text);
    view().refresh();
}

void InstitutionBrowserController::filterSearch(const std::string& text)
{
    if (JaroWinklerDistance::containsIdenticalCharacters(text, ' '))
        return;

    const std::string wanted = toUpperCase(text);
    auto& matches = model->filteredInstitutions;
    // Starts from the full list again, so that deleting a letter can bring rows back.
    matches.clear();
    for (InstitutionItem* item : model->allInstitutions) {
        const double score = JaroWinklerDistance::getSimilarity(toUpperCase(item->title), wanted);
        if (score < lowestScore)
            continue;
        // At a score of 0.7, a downloaded item ranks at 0.9 and another at 0.7; an item at 0.55
        // was dropped above, downloaded or not.
        item->confidence = item->isDownloaded() ? downloadedConfidence : score;
        matches.push_back(item);
    }
    // Stable, so downloaded items, which tie at 0.9, keep their order from the full list.
    std::ranges::stable_sort(matches, std::greater(), &InstitutionItem::confidence);
}

} // namespace Kesto::MVC
