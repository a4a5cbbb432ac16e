/*
 * Offers the registration page on a first visit and then takes the visitor into a location. Both
 * steps need the institution to be in the context already. The registration step stays open until
 * its page is dismissed and a timer has run out. The location step uses the location in the
 * context or shows a list; both ways lead through setStop and fadeAndEnter, which posts
 * EnterLocation once the camera has faded.
 */
#include "flow/steps/LocationSteps.h"

#include "bus/FlowMessages.h"
#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "content/CollectionDataSource.h"
#include "content/Institution.h"
#include "content/records/UserRecords.h"
#include "core/Core.h"
#include "presentation/ScreenModels.h"

#include <algorithm>

namespace Kesto {

using namespace MVC;
using namespace Notify;

namespace {

void trackLocationList(TrackedState state, const QKContent::Institution& institution, const std::string& itemName = {})
{
    post<TrackNavInteraction>(TrackUIType::locationList, state, itemName, institution.id, institution.name);
}

} // namespace

void RegistrationNode::run()
{
    const QKContent::Institution& institution = *context().institution;
    // The first location in order that has registration enabled supplies the page for the whole
    // institution.
    const auto asking = std::ranges::find_if(institution.orderedLocations,
        [](const QKContent::Location* location) { return location->registration.enabled; });
    // In VR the page would be held hidden, where nobody could close it.
    if (asking == institution.orderedLocations.end() || institution.usageRecord->wasVisited
        || core().globalState.viewMode == ViewMode::vr) {
        proceedAndFinish();
        return institution.usageRecord->addUsage();
    }

    // Registered before the page is requested, so its dismissal can't be missed. Other screens are
    // dismissed with the same message, hence the type check.
    addHandler<DismissUI>(*this, [this](DismissUI& note) {
        if (note.type == UIType::web2DOverlay)
            onPageDismissed();
    });
    const auto page = std::make_shared<NativeWebOverlayModel>(
        registrationUrlOf(**asking), NativeWebOverlayModel::registrationLabel, -1, true, false);
    compose<RequestUI>(UIType::web2DOverlay, page, false, 0.0f, ScreenOrientation::portrait)
        .onCompletion(*this, [this] { proceed(); })
        .post();
    institution.usageRecord->addUsage();
    core().config.user.setHasSeenRegistration(true);
}

void RegistrationNode::onPageDismissed()
{
    // Without this, another dismissal of an overlay would start the timer again.
    removeHandlers<DismissUI>(*this);
    finishTimer.init("Finish Fading Registration", Cadence::longer + Cadence::normal, 0, [this](Timer&) { finish(); });
    finishTimer.start();

    UserRecords& records = UserRecords::instance();
    // The exchange clears the flag and yields its old value, so the records are written only if it
    // was still set.
    if (std::exchange(records.general.firstLaunch, false))
        records.save();
}

void SelectLocationNode::run()
{
    proceed();
    core().globalState.appState = AppState::launching;
    if (!context().location)
        return showLocationList();

    // Has to come before the fade, whose completion reads the stop from the context. This path
    // finishes before the fade, the list path only after EnterLocation.
    setStop();
    finish();
    fadeAndEnter([] {});
}

void SelectLocationNode::showLocationList()
{
    // Keeps setStop from looking for a stop that was asked for earlier, before this choice of
    // location.
    context().stopId = 0;
    const SceneNavModel::ActivationHandler choose(choice, [this](const auto& item) { activateLocationItem(item); });
    const auto list = std::make_shared<SceneNavModel>(context().institution->locationDataSource(),
        SceneNavModel::cardFlowPath, SceneNavModel::cardPath, choose, SceneNavModel::locationsLabel, false);
    list->allowClose = false;
    // A standalone app skips the institution browser, so there is nothing to go back to.
    list->allowBack = !core().config.deployment.isStandalone();

    UserRecords& records = UserRecords::instance();
    // pickLocation takes 0 as nothing saved, so a start after quitting at the list doesn't bring
    // back the former location.
    records.content.savedState.locationId = 0;
    records.content.savedState.stopId = 0;
    records.save();

    post<RequestUI>(UIType::sceneNavigation, list, true, Cadence::dramatic, ScreenOrientation::landscapeLeft);
    trackLocationList(TrackedState::viewed, *context().institution);
}

void SelectLocationNode::activateLocationItem(const CollectionItem& item)
{
    choice.dropCallbacks();
    context().location = context().institution->location(item.id);
    VLogger::info(LogCategory::ui, "Location selected: {0}", context().location);
    setStop();

    // The name is copied because this runs after the dismissal and the fade, when the item may be
    // gone.
    const auto conclude = [this, name = item.name] {
        finish();
        trackLocationList(TrackedState::selected, *context().institution, name);
        trackLocationList(TrackedState::closed, *context().institution, name);
    };
    compose<DismissUI>(UIType::sceneNavigation, Cadence::dramatic)
        .onCompletion(*this, [this, conclude] { fadeAndEnter(conclude); })
        .post();
}

void SelectLocationNode::setStop()
{
    QKContent::Stop* asked = context().location->stop(context().stopId);
    // Falls back to the first stop, so a location must have at least one.
    context().stop = asked ? asked : context().location->orderedStops.front();
}

void SelectLocationNode::fadeAndEnter(std::function<void()> afterwards)
{
    const auto enter = [this, afterwards] {
        post<EnterLocation>(context().location, context().stop);
        afterwards();
    };
    compose<FadeCamera>(1.0f, Cadence::quick).onCompletion(*this, enter).post();
}

} // namespace Kesto
