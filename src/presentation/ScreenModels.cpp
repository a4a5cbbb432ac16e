/*
 * Fills the models that screens are opened with, moving the strings and lists it is given into
 * place. The models for calls to action take their content from a stop's location and work out its
 * registration URL at once.
 */
#include "presentation/ScreenModels.h"

#include "content/Institution.h"
#include "content/Stop.h"
#include "core/Analytics.h"
#include "core/Core.h"

namespace Kesto::MVC {

NativeWebOverlayModel::NativeWebOverlayModel(
    std::string url, std::string label, int activationIndex, bool wasPrompted, bool useToolbar)
    : url(std::move(url))
    , label(std::move(label))
    , activationIndex(activationIndex)
    , wasPrompted(wasPrompted)
    , useToolbar(useToolbar)
{
}

PopupDialogue2DModel::PopupDialogue2DModel(
    std::string title, std::string body, std::vector<ActionButton> actionButtons, bool isNative)
    : title(std::move(title))
    , body(std::move(body))
    , actionButtons(std::move(actionButtons))
    , isNative(isNative)
{
}

// The data source is kept by reference, so it must outlive the model.
SceneNavModel::SceneNavModel(CollectionDataSource& dataSource, std::string animatorTemplatePath,
    std::string objectTemplatePath, ActivationHandler activationHandler, std::string navLabel, bool showUsageIndicators)
    : dataSource(dataSource)
    , animatorTemplatePath(std::move(animatorTemplatePath))
    , objectTemplatePath(std::move(objectTemplatePath))
    , activationHandler(std::move(activationHandler))
    , navLabel(std::move(navLabel))
    , showUsageIndicators(showUsageIndicators)
{
}

// Reads the configuration and the device identifier from the core, so both must be available
// before a model that uses it is made.
std::string registrationUrlOf(const QKContent::Location& location)
{
    return core().config.user.registrationUrl(
        location.institution.id, location.id, core().analyticsManager->deviceIdentifier());
}

// The action items are copied and the URL is fixed here, so later changes to the location don't
// show in this model.
CallsToActionModel::CallsToActionModel(const QKContent::Stop& stop)
    : actionItems(stop.location.actionItems)
    , registrationUrl(registrationUrlOf(stop.location))
{
}

} // namespace Kesto::MVC
