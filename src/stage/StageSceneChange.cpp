/*
 * Carries the stage from one stop to another. A request is resolved to a presenter, which is
 * loaded, and then three notes are posted in turn, each from the completion of the one before. The
 * current stop is swapped between the second and the third, and the old one is hidden after the
 * third. A request that arrives meanwhile waits and is resolved at the end. The callbacks belong
 * to runningChange, so dropping them there stops the sequence at whatever step it has reached.
 */
#include "content/SceneInfo.h"
#include "content/records/UserRecords.h"
#include "core/Communicator.h"
#include "core/Core.h"
#include "kernel/KestoException.h"
#include "stage/PanoramaController.h"
#include "stage/StageController.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

bool isLowQualityDevice()
{
    return core().config.runtime.deviceQuality() == Configuration::DeviceQuality::low;
}

} // namespace

void StageController::handleNavigateToScene(NavigateToScene& note)
{
    const Navigation navigation{note.mode, note.sceneValue};
    // The request is kept unresolved, and a later one overwrites it. If "next" arrives during a
    // change from index 2 to 3, it is resolved after arrival and leads to 4.
    if (phase == Phase::changingScene)
        waitingNavigation = navigation;
    else if (phase == Phase::atStop)
        navigateTo(findPanoController(navigation));
}

// Null means that there is no stop that way: "next" from index 4 of five stops asks for 5 and gets
// null. An index that was asked for outright must exist, so there it throws instead.
PanoramaController* StageController::findPanoController(Navigation navigation) const
{
    const auto at = [this](int index) {
        return index >= 0 && index < std::ssize(panoControllers) ? panoControllers[index].get() : nullptr;
    };

    using Mode = NavigateToScene::Mode;
    switch (navigation.mode) {
    case Mode::next:
    case Mode::previous:
        if (!currentPano)
            throw std::logic_error(format("Attemmpt to find {0} pano with no current pano", navigation.mode));
        return at(currentPano->sceneInfo->index + (navigation.mode == Mode::next ? 1 : -1));
    case Mode::byId:
        // All presenters are searched for the requested id before the saved one is tried. If
        // neither matches, the first stop is taken, or null when there are no stops.
        for (const int stopId : {navigation.sceneValue, UserRecords::instance().content.savedState.stopId}) {
            for (const auto& presenter : panoControllers) {
                if (presenter->model->stop.id == stopId)
                    return presenter.get();
            }
        }
        return at(0);
    case Mode::indexed:
        if (PanoramaController* found = at(navigation.sceneValue))
            return found;
        throw KestoException("Out of bounds index value in findPanoController(): {0}", navigation.sceneValue);
    case Mode::undefined:
        break;
    }
    throw KestoException("Undefined mode in findPanoController()");
}

void StageController::navigateTo(PanoramaController* target)
{
    // Whoever asked for a stop beyond either end has covered the view for it.
    if (!target)
        return post<FadeCamera>(0.0f, Cadence::normal);
    if (target == currentPano)
        return;

    // On a low-quality device the current stop is unloaded once the target is loaded. currentPano
    // still points to its presenter, which the notes pass on as the previous one.
    if (!target->isMaterialized())
        target->materialize();
    if (isLowQualityDevice() && currentPano)
        currentPano->dematerialize();
    if (!target->isMaterialized())
        throw std::logic_error(format("Attempt to move to non-materialized scene: {0}", *target));

    // Set before the first note is posted, so that a request made by one of its receivers waits
    // instead of starting a second change.
    phase = Phase::changingScene;
    compose<PrepareForSceneChange>(currentPano, target)
        .onCompletion(runningChange, [this, target] { startSceneChange(*target); })
        .post();
}

void StageController::startSceneChange(PanoramaController& target)
{
    compose<SceneWillChange>(currentPano, &target, Cadence::instant)
        .onCompletion(runningChange, [this, &target] { completeSceneChange(target); })
        .post();
}

void StageController::completeSceneChange(PanoramaController& target)
{
    const QKContent::Stop& stop = target.model->stop;
    core().communicator->notifyStopChange(stop.id);
    // The current stop and the global scene are both switched before SceneDidChange, so its
    // receivers find the new ones. Until endSceneChange the old stop's node stays active beside
    // the new one.
    PanoramaController* previous = std::exchange(currentPano, &target);
    target.sceneObject().setActive(true);
    stop.usageRecord->addUsage();
    core().globalState.currentScene = target.sceneInfo;
    if (!isLowQualityDevice())
        preload(target.sceneInfo->index);

    compose<SceneDidChange>(previous, &target, target.sceneInfo)
        .onCompletion(runningChange, [this, previous] { endSceneChange(previous); })
        .post();
}

void StageController::endSceneChange(PanoramaController* previous)
{
    VLogger::debug(LogCategory::mvc, "Scene change complete to: {0}", *currentPano);
    // There is no previous stop on the first change after entering a location.
    if (previous)
        previous->sceneObject().setActive(false);
    phase = Phase::atStop;

    // The exchange empties the slot before navigateTo starts another change, leaving it free for a
    // request that arrives during that one.
    if (const auto waiting = std::exchange(waitingNavigation, {})) {
        PanoramaController* target = findPanoController(*waiting);
        // The stop just reached has asked to be uncovered, and would show until the next one cuts in.
        if (target && target != currentPano)
            post<FadeCamera>(1.0f, Cadence::quick);
        navigateTo(target);
    }
}

void StageController::abandonNavigation()
{
    // Only handleEnterLocation leaves this phase again, once it has built new presenters.
    phase = Phase::outsideLocation;
    runningChange.dropCallbacks();
    waitingNavigation.reset();
}

void StageController::preload(int currentIndex)
{
    for (const auto& presenter : panoControllers) {
        // Keeps the current stop and one on each side: at index 3, stops 2, 3 and 4 stay loaded or
        // get loaded, and the others are unloaded. At either end there is just one neighbour.
        const bool isNear = std::abs(presenter->sceneInfo->index - currentIndex) < 2;
        if (isNear && !presenter->isMaterialized()) {
            VLogger::debug(LogCategory::mvc, "Preloading pano: {0}", *presenter);
            presenter->materialize();
        } else if (!isNear && presenter->isMaterialized()) {
            VLogger::debug(LogCategory::mvc, "Unloading pano: {0}", *presenter);
            presenter->dematerialize();
        }
    }
}

} // namespace Kesto::MVC
