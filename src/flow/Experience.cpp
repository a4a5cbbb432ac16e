/*
 * Runs the visitor's tour from the StartExperience message to the shutdown: it loads the user's
 * records, picks the starting ids, builds the master controller and starts the start-up flow. One
 * StartupContext serves every run of that flow. When the visitor leaves a location or an
 * institution, the handlers decide how much of the context is kept, and with it how far the next
 * run gets by itself. The master controller is owned here and lent to the core as a plain pointer.
 */
#include "flow/Experience.h"

#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "content/ContentRoot.h"
#include "content/Institution.h"
#include "content/records/UserRecords.h"
#include "core/Core.h"
#include "flow/StartupFlow.h"
#include "services/TextureManager.h"
#include "stage/MasterController.h"

namespace Kesto {

using namespace Notify;

namespace {

// A link with an institution wins; one that has only a location or a stop is ignored. Without a
// link, the saved institution replaces the deployment's unless the app is standalone: saved 12 and
// deployed 3 give 12, while a saved 0 gives 3. The location and the stop then come from the
// deployment in either case.
QKContent::TourPosition startPosition()
{
    const Configuration& config = core().config;
    if (const auto& link = config.runtime.deepLinkValues; link.institutionId != 0) {
        VLogger::info(LogCategory::deepLink, "{0}", link);
        return {link.institutionId, link.locationId, link.stopId};
    }
    const Configuration::Deployment& deployment = config.deployment;
    const int saved = UserRecords::instance().content.savedState.institutionId;
    const bool resumes = !deployment.isStandalone() && saved != 0;
    return {resumes ? saved : deployment.institutionId, deployment.locationId, deployment.stopId};
}

class Experience final : public IExperience, public Owner {
public:
    void registerHandlers() override
    {
        addHandler<StartExperience>(*this, &Experience::handleStartExperience);
        addHandler(*this, &Experience::handleExitLocation);
        addHandler(*this, &Experience::handleExitInstitution);
    }

    void shutDown() override
    {
        core().textureManager->forceClear();
        masterController->shutdown();
        masterController->dematerialize();
        masterController->deinit();
        // Cleared before the controller is destroyed, so that the core does not keep a dangling
        // pointer.
        core().masterController = nullptr;
        masterController.reset();
    }

private:
    void handleStartExperience()
    {
        // Loaded first, because startPosition reads the saved institution from these records.
        UserRecords::load(contentRoot);
        const auto [institutionId, locationId, stopId] = startPosition();
        VLogger::info(LogCategory::mvc, "Starting MasterController with info [inst: {0}, loc: {1}, stop: {2}]",
            institutionId, locationId, stopId);
        if (masterController)
            throw KestoException("Master controller already exists");

        masterController = std::make_unique<MVC::MasterController>();
        core().masterController = masterController.get();
        const auto stage = std::make_shared<MVC::StageModel>(institutionId, locationId, stopId);
        masterController->init(std::make_shared<MVC::MasterModel>(stage), nullptr);
        masterController->materialize();
        masterController->startup();

        startupContext->contentRoot = &contentRoot;
        startupContext->institutionId = institutionId;
        startupContext->locationId = locationId;
        startupContext->stopId = stopId;
        startupFlow.start(*startupContext);
    }

    void handleExitLocation(ExitLocation& note)
    {
        note.onCompletion(*this, [this] { handleExitLocationCompletion(); });
    }

    void handleExitLocationCompletion()
    {
        const auto& institution = startupContext->institution;
        const bool hasOtherLocations = institution && institution->orderedLocations.size() > 1;
        // The institution and its id stay in the context here, so the new run only has to ask for
        // another location.
        if (hasOtherLocations)
            return restartFlow();
        if (core().config.deployment.isStandalone())
            throw KestoException("The back button should not be accessible for Standalone Apps with One Location.");
        returnToInstitutionSelection();
    }

    bool handleExitInstitution(ExitInstitution& note)
    {
        // The note is finished when the scene navigation has been dismissed, so the return to the
        // selection below waits for that.
        compose<DismissUI>(MVC::UIType::sceneNavigation, Cadence::normal)
            .onCompletion(*this, [&note] { note.finish(); })
            .post();
        note.onCompletion(*this, [this] {
            if (core().config.deployment.isStandalone())
                throw KestoException("Standalone Apps are not allowed to exit location nav!");
            returnToInstitutionSelection();
        });
        return false;
    }

    void returnToInstitutionSelection()
    {
        startupContext->institution.reset();
        // Has to be 0 before restartFlow, because StartupContext::reset cancels an unfinished
        // download only when there is no institution id.
        startupContext->institutionId = 0;
        restartFlow();
    }

    void restartFlow()
    {
        // Without this the context would still list the steps of the last run, and
        // Registry::changeState would throw as soon as one of them entered a state in which it is
        // already listed.
        startupContext->reset();
        startupFlow.start(*startupContext);
    }

    // In this order, since the controllers point into the content.
    QKContent::ContentRoot contentRoot;
    // Declared before the flow and so destroyed after it: the steps keep a plain pointer to this
    // context.
    Pooled<StartupContext> startupContext = allocatePooled<StartupContext>();
    StartupFlow startupFlow;
    std::unique_ptr<MVC::MasterController> masterController;
};

} // namespace

std::unique_ptr<IExperience> makeExperience()
{
    return std::make_unique<Experience>();
}

} // namespace Kesto
