/*
 * Settles which institution the app opens and loads its content, in three startup steps that hand
 * their results on through the shared context. The first fetches the institution list and the
 * covers, the second lets the visitor choose from that list, and the third fetches the chosen
 * institution, adds it to the content root and picks a location. Each step ends early when the
 * context or the deployment already holds its answer. A fetch that brings nothing goes to
 * networkRetry, which calls the same method again.
 */
#include "flow/steps/InstitutionSteps.h"

#include "bus/UIMessages.h"
#include "content/ContentRoot.h"
#include "content/Institution.h"
#include "content/SearchContent.h"
#include "content/records/UserRecords.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "phone/browser/InstitutionBrowserModel.h"
#include "phone/splash/SplashScreenModel.h"
#include "services/ContentService.h"
#include "services/MediaBundle.h"

#include <algorithm>

namespace Kesto {

using namespace MVC;
using namespace Notify;

void BundledAppStartupNode::run()
{
    proceed();
    const bool needsBrowser = !core().config.deployment.isStandalone() && context().institutionId == 0;
    // The browser is a phone screen, and only a Cardboard build has a Phone mode.
    if (needsBrowser && core().config.runtime.platform != Configuration::Platform::cardboard)
        return engine().fail("A headset build has no institution browser: its deployment must name an institution.");

    // With institution 12 already in the context, needsBrowser is false and nothing is fetched.
    // Covers from an earlier run are queued again, but the step doesn't wait for them.
    if (context().searchContent || !needsBrowser) {
        if (context().searchBundle)
            prepareCovers();
        return finish();
    }
    analyticsEntry = Analytics::Entry::make(Analytics::EventName::downloadContent);
    core().globalState.appState = AppState::updatingContent;
    loadSearchContent();
}

void BundledAppStartupNode::loadSearchContent()
{
    using Request = Services::ContentService::VerticalInstitutionsRequest;
    Request::make(core().config.deployment.verticalType)->send(*this, [this](Request& request) {
        // Stored even when null, so a failed fetch never looks like a list to the early exit in
        // run.
        context().searchContent = request.searchContent;
        // A list that arrives while offline is still used: the step then finishes without making a
        // searchBundle, which is why other places test that pointer first.
        if (!request.searchContent)
            networkRetry.retry([this] { loadSearchContent(); });
        else if (core().networkStatus == NetworkStatus::offline)
            finish();
        else
            downloadProfileImages();
    });
}

void BundledAppStartupNode::downloadProfileImages()
{
    context().searchBundle = std::make_shared<MediaBundle>(*context().searchContent);
    // It turns true once and stays so.
    context().searchBundle->preferredAssetsLoaded.addObserver(*this, [this] {
        proceed();
        if (context().showSplashScreen)
            compose<DismissUI>(UIType::splash, Cadence::dramatic).onCompletion(*this, [this] { finish(); }).post();
        else
            finish();
    });
    prepareCovers();
}

void BundledAppStartupNode::prepareCovers()
{
    MediaBundle& covers = *context().searchBundle;
    // The bundle is passed as the task's owner too, because the captured reference doesn't keep it
    // alive.
    core().mainQueue.dispatch(covers, [&covers] { covers.prepareAssets(); });
}

void SelectInstitutionNode::run()
{
    proceed();
    if (core().config.deployment.isStandalone() || context().institutionId != 0)
        return finish();

    VLogger::info(LogCategory::processFlow, "Select Institution Loaded");
    InstitutionBrowserModel::Items items;
    // The items are borrowed pointers, so searchContent has to stay in place while the browser is
    // up.
    for (const auto& item : context().searchContent->institutions)
        items.push_back(item.get());
    // Downloaded institutions come first and both groups keep their order: A, B, C, D with B and D
    // downloaded becomes B, D, A, C.
    std::ranges::stable_partition(items, &QKContent::InstitutionItem::isDownloaded);

    const Callback<void(int)> select(choice, [this](int id) { onInstitutionSelected(id); });
    const auto model = std::make_shared<InstitutionBrowserModel>(std::move(items), select);
    post<RequestUI>(UIType::institutionBrowser, model, true, 0.0f, ScreenOrientation::portrait);

    // Clears the saved choice while the visitor is choosing, so quitting here doesn't leave the
    // former institution on record.
    UserRecords::instance().content.savedState.institutionId = 0;
    UserRecords::instance().save();
}

void SelectInstitutionNode::onInstitutionSelected(int institutionId)
{
    choice.dropCallbacks();
    context().institutionId = institutionId;
    if (context().searchBundle)
        context().searchBundle->cancelDownloads();

    // The cover below is requested right after this is posted, not in the completion, so the
    // splash needn't wait for the browser to go.
    compose<DismissUI>(UIType::institutionBrowser, Cadence::normal).onCompletion(*this, [this] { finish(); }).post();
    const auto cover = std::make_shared<SplashScreenModel>(
        SplashScreenType::coverImage, context().searchContent->institution(institutionId));
    post<RequestUI>(UIType::splash, cover, true, 0.0f, ScreenOrientation::portrait);
}

void LoadInstitutionNode::run()
{
    if (context().institution)
        return proceedAndFinish();
    if (context().institutionId == 0)
        return engine().fail("Institution ID == 0 in StartupContext");

    analyticsEntry = Analytics::Entry::make(Analytics::EventName::loadInstitution);
    core().globalState.appState = AppState::updatingContent;
    loadInstitution();
    proceed();
}

void LoadInstitutionNode::loadInstitution()
{
    using Request = Services::ContentService::GetInstitutionRequest;
    Request::make(context().institutionId)->send(*this, [this](Request& request) {
        VLogger::info(LogCategory::test, "GetInstitution finished in {0}: {1}", request.processingTimeString(),
            request.institution);
        if (request.institution)
            onInstitutionLoaded(request.institution);
        else
            networkRetry.retry([this] { loadInstitution(); });
    });
}

void LoadInstitutionNode::onInstitutionLoaded(const std::shared_ptr<QKContent::Institution>& institution)
{
    context().institution = institution;
    if (!context().contentRoot)
        throw KestoException("Content Root needs to be initialized");
    context().contentRoot->add(institution);
    // Must follow the add above, since it is handed the root, and precede pickLocation, which
    // reads the saved location from these records.
    UserRecords::load(*context().contentRoot);

    context().location = pickLocation();
    // Keeps the id in step with the pick: if id 7 was asked for but nothing could be picked, it
    // becomes 0.
    context().locationId = context().location ? context().location->id : 0;
    finish();
}

// Tries the location asked for, then the saved one, then an only one. Null means that the visitor
// has to choose from the list.
QKContent::Location* LoadInstitutionNode::pickLocation() const
{
    const QKContent::Institution& institution = *context().institution;
    const auto find = [&](int id) { return id != 0 ? institution.location(id) : nullptr; };
    if (auto* asked = find(context().locationId))
        return asked;

    const UserRecords& records = UserRecords::instance();
    // A saved location that is found ends the search either way: if a reset is due the result is
    // null, even where there is only one location.
    if (auto* saved = find(records.content.savedState.locationId))
        return records.general.shouldResetContentLaunch() ? nullptr : saved;
    return institution.orderedLocations.size() == 1 ? institution.orderedLocations.front() : nullptr;
}

} // namespace Kesto
