/*
 * Turns a stop's content into element models, then into child controllers, by the same two steps
 * for hotspots, positional media and 360 moments. The model constructors decide what can be shown,
 * so the controllers load a child for each model without further checks.
 */
#include "elements/ElementParents.h"

#include "content/Hotspot.h"
#include "content/PositionalMediaItem.h"
#include "elements/hotspot/HotspotController.h"
#include "elements/moment/TriggerController.h"
#include "elements/positional/PositionalMediaController.h"
#include "kernel/VLogger.h"

namespace Kesto::MVC {

HotspotParentModel::HotspotParentModel(const QKContent::HotspotParent& parent)
{
    for (const auto* hotspot : parent.hotspots)
        hotspotModels.push_back(std::make_shared<HotspotModel>(*hotspot));
}

void HotspotParentController::initSelf()
{
    // The child works on the shared model built above, so the element's state is not tied to the
    // child's own life.
    for (const auto& hotspot : model->hotspotModels)
        load<HotspotController>(hotspot);
}

PositionalMediaParentModel::PositionalMediaParentModel(const QKContent::PositionalMediaParent& parent)
{
    for (const auto& item : parent.items) {
        // The rank counts only the media kept so far, so one left out makes no gap: if the second
        // of three is rejected, the others get 0 and 1.
        const int rank = int(positionalMediaModels.size());
        if (PositionalMediaModel::canShow(*item))
            positionalMediaModels.push_back(std::make_shared<PositionalMediaModel>(*item, rank));
        else
            VLogger::warning(LogCategory::mvc, "Left out positional medium {0}: its points make no plane", item->id);
    }
}

void PositionalMediaParentController::initSelf()
{
    for (const auto& medium : model->positionalMediaModels)
        load<PositionalMediaController>(medium);
}

TriggerParentModel::TriggerParentModel(const QKContent::HotspotParent& parent)
{
    for (const auto* moment : parent.moments360) {
        // Tested on the content before a model is made, so no trigger model exists for a moment
        // that fails.
        if (TriggerModel::canShow(*moment))
            triggerModels.push_back(std::make_shared<TriggerModel>(*moment));
        else
            VLogger::warning(LogCategory::mvc, "Left out 360 moment {0}: it has no video or no points", moment->id);
    }
}

void TriggerParentController::initSelf()
{
    for (const auto& trigger : model->triggerModels)
        load<TriggerController>(trigger);
}

} // namespace Kesto::MVC
