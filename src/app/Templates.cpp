#include "app/Templates.h"

#include "phone/browser/InstitutionBrowserView.h"
#include "phone/browser/InstitutionButton.h"
#include "phone/popup/PopupDialogue2DView.h"
#include "stage/MasterController.h"
#include "stage/PanoramaView.h"

namespace Kesto {

using namespace MVC;

void registerTemplates(Resources& resources)
{
    registerViews<MasterView, ScreenView, MediaView, StageView, PanoramaView>(resources);
    registerViews<InstitutionBrowserView>(resources);
    registerTemplate<InstitutionButton>(resources, InstitutionButton::templatePath);
    registerViews<PopupDialogue2DView>(resources);
}

} // namespace Kesto
