/*
 * Posts a one-second camera fade that carries a scene move, sent once the fade has finished.
 */
#include "bus/FlowMessages.h"

#include "bus/UIMessages.h"
#include "core/Cadence.h"

namespace Kesto::Notify {

void navigateUnderCover(NavigateToScene::Mode mode, int sceneValue)
{
    compose<FadeCamera>(1.0f, Cadence::normal).append<NavigateToScene>(mode, sceneValue).post();
}

} // namespace Kesto::Notify
