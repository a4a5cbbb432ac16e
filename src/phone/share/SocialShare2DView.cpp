#include "phone/share/SocialShare2DView.h"

#include "bus/UIMessages.h"
#include "content/SceneInfo.h"
#include "content/Stop.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ports/SystemDialogs.h"

namespace Kesto::MVC {

void SocialShare2DView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible())
        return onComplete();
    node().setActive(visible);
    if (!visible)
        return onComplete();

    engine().ports.dialogs->showShareSheet({model->subject, model->body, model->url});
    if (const auto& scene = core().globalState.currentScene.value()) {
        using namespace Analytics;
        track(EventName::shareOptionsShown, {{PName::sceneId, std::to_string(scene->stop.id)}});
    }
    onComplete();
    post<Notify::DismissUI>(UIType::socialShare, Cadence::instant);
}

} // namespace Kesto::MVC
