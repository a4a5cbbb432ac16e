/*
 * Takes the stop from the current scene at the moment of the call, so callers pass just an event.
 */
#include "phone/StopAnalytics.h"

#include "content/SceneInfo.h"
#include "core/Analytics.h"
#include "core/Core.h"

namespace Kesto::Analytics {

void trackAtStop(EventName name)
{
    if (const auto& scene = core().globalState.currentScene.value())
        track(name, {{PName::sceneId, std::to_string(scene->stop.id)}});
    else
        track(name);
}

} // namespace Kesto::Analytics
