#include "app/Templates.h"

#include "phone/popup/PopupDialogue2DView.h"

namespace Kesto {

using namespace MVC;

void registerTemplates(Resources& resources)
{
    registerViews<PopupDialogue2DView>(resources);
}

} // namespace Kesto
