/*
 * Shows or hides the panel, fits its height to the rows and writes the two figures of the counter.
 */
#include "elements/interactions/InteractionsView.h"

#include "content/SceneInfo.h"
#include "core/Core.h"

namespace Kesto::MVC {

void InteractionsView::setVisibility(bool visible, Completion onComplete)
{
    node().setActive(visible);
    fitToRows();
    setInteractionsCount();
    onComplete();
}

void InteractionsView::fitToRows()
{
    const float rows = model ? float(model->interactionButtonsData.size()) * rowHeight : 0;
    // Grows with the rows until a margin is left above and below. Without a model only the
    // header's height remains.
    sheet->setHeight(std::min(headerHeight + rows, node().rect().size().y - 2 * Theme::margin));
}

void InteractionsView::setInteractionsCount()
{
    // With no current scene the figures keep their last text.
    if (const auto& scene = core().globalState.currentScene.value()) {
        currentInteractions->text = std::to_string(scene->visitedInteractiveElementsCount());
        totalInteractions->text = " / " + std::to_string(scene->interactiveElementsCount());
    }
}

} // namespace Kesto::MVC
