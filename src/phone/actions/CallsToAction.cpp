/*
 * Decides which offers a visitor sees and builds the requests for the web pages behind them. show
 * fills a fixed row of buttons and leaves an observer that swaps registration against the first
 * one. The page functions differ in address, label and orientation, and share pageRequest, which
 * wraps the page in a draft for the caller to send.
 */
#include "phone/actions/CallsToAction.h"

#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "content/records/UserRecords.h"
#include "core/Core.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto::MVC {

using Notify::RequestUI;

namespace {

Draft<RequestUI> pageRequest(NativeWebOverlayModel page, ScreenOrientation orientation)
{
    const auto model = std::make_shared<NativeWebOverlayModel>(std::move(page));
    return compose<RequestUI>(UIType::web2DOverlay, model, false, Cadence::instant, orientation);
}

} // namespace

void CallToActionButtons::show(const CallsToActionModel& model, Owner& watch) const
{
    // With two items, slots 0 and 1 get captions and slot 2 is switched off; items past the last
    // slot are not shown.
    const std::size_t count = model.actionItems.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->node().setActive(i < count);
        if (i < count)
            slots[i]->caption->text = model.actionItems[i].name;
    }

    const bool canRegister = core().globalState.currentScene.value()->stop.location.registration.enabled;
    // Ends the observer of an earlier call, which would otherwise go on switching the same
    // buttons.
    watch.dropCallbacks();
    UserRecords::instance().general.userHasRegistered.initObserver(
        watch, [this, count, canRegister](bool hadRegistered, bool hasRegistered) {
            // With two items and an offer, registration and slot 1 show; once the visitor has
            // registered, slot 0 takes its place back.
            const bool isOffered = canRegister && !hadRegistered && !hasRegistered;
            registration->node().setActive(isOffered);
            slots.front()->node().setActive(count > 0 && !isOffered);
        });
}

Draft<RequestUI> callToActionPage(const CallsToActionModel& model, std::size_t index, bool wasPrompted)
{
    const QKContent::ActionItem& item = model.actionItems.at(index);
    return pageRequest({item.url, item.name, int(index), wasPrompted, true}, ScreenOrientation::landscapeLeft);
}

Draft<RequestUI> registrationPage(const CallsToActionModel& model)
{
    // The index is -1, as this page comes from no action item.
    return pageRequest({model.registrationUrl, NativeWebOverlayModel::registrationLabel, -1, false, false},
        ScreenOrientation::portrait);
}

Draft<RequestUI> mapPage(const QKContent::Stop& stop)
{
    const std::string url = core().config.deployment.webHost
        + format("/tour/map/{0}/{1}?xrmap=1&stopid={2}&skipPrompt=1", stop.location.institution.id, stop.location.id,
            stop.id);
    return pageRequest({url, NativeWebOverlayModel::mapLabel, -1, false, false}, ScreenOrientation::landscapeLeft);
}

} // namespace Kesto::MVC
