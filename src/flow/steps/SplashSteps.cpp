/*
 * Covers the wait at startup with a splash while the institution list and its covers are fetched.
 * The splash step leaves a pointer to itself in the context so that it can be finished from
 * elsewhere; the other step stores the list and the cover bundle there. A fetch without a result
 * goes to networkRetry, while a good one leads on to the covers, whose arrival ends the step.
 */
#include "flow/steps/SplashSteps.h"

#include "bus/UIMessages.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "phone/splash/SplashScreenModel.h"
#include "services/ContentService.h"
#include "services/MediaBundle.h"

namespace Kesto {

using namespace MVC;
using namespace Notify;

void SplashNode::run()
{
    if (!context().showSplashScreen)
        return proceedAndFinish();

    context().splashNode = this;
    const auto model = std::make_shared<SplashScreenModel>(SplashScreenType::pellmark);
    compose<RequestUI>(UIType::splash, model, true, 0.0f, ScreenOrientation::portrait)
        .onCompletion(*this, [this] { proceed(); })
        .post();
}

void SplashNode::finish()
{
    // Cleared first, so that whatever the base class sets off no longer finds this node.
    context().splashNode = nullptr;
    StartupNode::finish();
}

void BundledAppStartupNode::run()
{
    proceed();
    const bool needsBrowser = !core().config.deployment.isStandalone() && context().institutionId == 0;
    // The browser is a phone screen, and only a Cardboard build has a Phone mode.
    if (needsBrowser && core().config.runtime.platform != Configuration::Platform::cardboard)
        return engine().fail("A headset build has no institution browser: its deployment must name an institution.");

    // A known list or institution needs no fetch; covers left from an earlier run are queued again
    // without waiting for them.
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
        context().searchContent = request.searchContent;
        // Offline, a list that did arrive is enough to finish with, and no bundle is made.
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
    // Needs searchBundle to be set: run tests for it, and downloadProfileImages has just made it.
    MediaBundle& covers = *context().searchBundle;
    core().mainQueue.dispatch(covers, [&covers] { covers.prepareAssets(); });
}

} // namespace Kesto
