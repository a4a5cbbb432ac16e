#include "stage/MediaController.h"

namespace Kesto::MVC {

void MediaController::initSelf() {}

} // namespace Kesto::MVC
