#include "app/Templates.h"

#include "phone/popup/PopupDialogue2DView.h"
#include "stage/MasterController.h"
#include "stage/PanoramaView.h"

namespace Kesto {

using namespace MVC;

void registerTemplates(Resources& resources)
{
    registerViews<MasterView, ScreenView, MediaView, StageView, PanoramaView>(resources);
    registerViews<PopupDialogue2DView>(resources);
}

} // namespace Kesto
