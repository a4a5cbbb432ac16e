/*
 * Joins the interactions model to the recycling list. The list gets its source once, in
 * initSelf(), while the exit button is listened to only between materializeSelf() and
 * dematerializeSelf().
 */
#include "elements/interactions/InteractionsController.h"

#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "elements/interactions/InteractionButton.h"

namespace Kesto::MVC {

using namespace Notify;

void InteractionsController::initSelf()
{
    view().recyclingList->setDataSource(*this, *this);
}

void InteractionsController::materializeSelf()
{
    view().exitButton->clicked.connect(*this, [] { post<DismissUI>(UIType::interactionsViewer, 0.0f); });
}

void InteractionsController::dematerializeSelf()
{
    view().exitButton->clicked.disconnect(*this);
}

void InteractionsController::setVisibility(bool visible, Completion onComplete)
{
    view().setVisibility(visible, std::move(onComplete));
    if (!visible)
        return;
    // Hiding has already returned, so only a showing reloads the rows and is tracked.
    view().recyclingList->reload();
    view().recyclingList->refreshVisibleCells();
    post<TrackUIInteraction>(TrackUIType::elementCounter, TrackedState::listViewed);
}

ListCell& InteractionsController::cellForRow(RecyclingList& list, int row)
{
    auto& cell = list.takeCell<InteractionButton>(InteractionButton::templatePath);
    // The index is not checked here: it holds as long as the list asks only for rows below
    // rowCount().
    cell.setData(model->interactionButtonsData[std::size_t(row)]);
    return cell;
}

} // namespace Kesto::MVC
