/*
 * Showing this view opens the system's share sheet with the model's texts and picture, then asks
 * for its own dismissal; hiding it only switches the node off.
 */
#include "phone/share/SocialShare2DView.h"

#include "bus/UIMessages.h"
#include "core/Cadence.h"
#include "engine/Engine.h"
#include "engine/ports/SystemDialogs.h"
#include "phone/StopAnalytics.h"

namespace Kesto::MVC {

void SocialShare2DView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible())
        return onComplete();
    node().setActive(visible);
    if (!visible)
        return onComplete();

    engine().ports.dialogs->showShareSheet({model->subject, model->body, model->url});
    trackAtStop(Analytics::EventName::shareOptionsShown);
    // The showing is reported as finished before its dismissal is posted.
    onComplete();
    post<Notify::DismissUI>(UIType::socialShare, Cadence::instant);
}

} // namespace Kesto::MVC
