#include "app/Templates.h"

#include "elements/interactions/InteractionButton.h"
#include "elements/interactions/InteractionsController.h"
#include "phone/browser/InstitutionBrowserView.h"
#include "phone/browser/InstitutionButton.h"
#include "phone/popup/PopupDialogue2DView.h"
#include "phone/scenelist/CardFlow2DAnimator.h"
#include "phone/scenelist/SceneImage2D.h"
#include "phone/scenelist/SceneNav2DView.h"
#include "stage/MasterController.h"
#include "stage/PanoramaView.h"

namespace Kesto {

using namespace MVC;

void registerTemplates(Resources& resources)
{
    registerViews<MasterView, ScreenView, MediaView, StageView, PanoramaView>(resources);
    registerViews<InteractionsView>(resources);
    registerTemplate<InteractionButton>(resources, InteractionButton::templatePath);
    registerViews<InstitutionBrowserView>(resources);
    registerTemplate<InstitutionButton>(resources, InstitutionButton::templatePath);
    registerViews<PopupDialogue2DView>(resources);
    registerViews<SceneNav2DView>(resources);
    registerTemplate<CardFlow2DAnimator>(resources, SceneNavModel::cardFlowPath);
    registerTemplate<SceneImage2D>(resources, SceneNavModel::cardPath);
}

} // namespace Kesto
