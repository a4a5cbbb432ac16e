/*
 * Gets an institution's media while the flow goes on. A run reuses the bundle in the context, goes
 * on without one when offline, or starts a new one and then removes the downloads of an older
 * institution if there are too many. With a new bundle, two observers drive the step: one makes it
 * proceed and takes the splash down, the other makes it finish. The context and the core share the
 * bundle, so both references are replaced together.
 */
#include "flow/steps/DownloadMediaNode.h"

#include "bus/UIMessages.h"
#include "content/Institution.h"
#include "content/records/UserRecords.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "services/ContentService.h"
#include "services/MediaBundle.h"

#include <algorithm>

namespace Kesto {

using Notify::DismissUI;

void DownloadMediaNode::run()
{
    analyticsEntry = Analytics::Entry::make(Analytics::EventName::downloadContent);
    // True, for instance, when the visitor has left only the location: StartupContext::reset keeps
    // the bundle as long as the institution id is set.
    if (context().mediaBundle && context().mediaBundleInstitutionId == context().institution->id) {
        compose<DismissUI>(MVC::UIType::splash, Cadence::dramatic)
            .onCompletion(*this, [this] { proceedAndFinish(); })
            .post();
        return;
    }

    context().mediaBundle.reset();
    core().mediaBundle.reset();
    if (core().networkStatus == NetworkStatus::offline) {
        proceedAndFinish();
        dismissSplash();
    } else {
        startBundle();
        purgeOldestInstitutionData();
    }
}

void DownloadMediaNode::startBundle()
{
    const auto bundle = std::make_shared<MediaBundle>(context().institution, context().locationId, context().stopId);
    context().mediaBundle = core().mediaBundle = bundle;
    context().mediaBundleInstitutionId = context().institution->id;

    // It turns true once and stays so.
    bundle->preferredAssetsLoaded.addObserver(*this, [this] {
        proceed();
        dismissSplash();
    });
    // Has an owner of its own, so that dropping this observer leaves the step's other callbacks in
    // place, such as the one above and the completion of the splash's dismissal. Any status but
    // complete leaves the step running.
    bundle->status.addObserver(statusWait, [this](MediaBundle::Status status) {
        if (status == MediaBundle::Status::complete) {
            // Not `removeObserver`, which would keep this change from the observers after this one.
            statusWait.dropCallbacks();
            finish();
        }
    });

    Configuration::Content& settings = core().config.content;
    // Free space equal to the requirement is not enough: with 500 MB required, 500 free counts as
    // no room and 501 as room.
    const bool hasRoom = engine().ports.device->freeDiskMegabytes() > settings.diskSpaceRequirement();
    if (!hasRoom) {
        VLogger::warning(LogCategory::storage,
            "The data folder is read-only or has no more than {0} MB free: the tour goes on online",
            settings.diskSpaceRequirement());
    }
    settings.setUserWantsOfflineMode(hasRoom);
    // Queued, so that the observers and the offline setting are in place before any asset is
    // prepared.
    core().mainQueue.dispatch(*bundle, [&bundle = *bundle] { bundle.prepareAssets(); });
}

void DownloadMediaNode::dismissSplash()
{
    // Looks at splashNode when the dismissal completes, not when it is posted, since the pointer
    // is null once no splash step is waiting.
    const auto finishSplashStep = [this] {
        if (context().splashNode)
            context().splashNode->finish();
    };
    compose<DismissUI>(MVC::UIType::splash, Cadence::dramatic).onCompletion(*this, finishSplashStep).post();
}

void DownloadMediaNode::purgeOldestInstitutionData()
{
    // The one being opened is about to be downloaded, so it is the others that must leave room for it.
    std::vector<Usage*> others;
    for (const auto& usage : UserRecords::instance().content.usage.children(UsageType::institution)) {
        if (usage->wasDownloaded && usage->id != context().institution->id)
            others.push_back(usage.get());
    }
    // With 2 others nothing is removed; with 3 the oldest goes, which leaves 2 and the one being
    // opened, 3 in all. Past this check the list is not empty, as the dereferenced min_element
    // below requires.
    if (others.size() < maximumDownloadedInstitutions)
        return;

    Usage& oldest = **std::ranges::min_element(others, {}, &Usage::lastUpdate);
    oldest.setDownloaded(false);

    using Request = Services::ContentService::GetInstitutionRequest;
    Request::make(oldest.id)->send(purge, [](Request& request) {
        if (request.institution)
            MediaBundle(request.institution, 0, 0).removeDownloads(true);
        else
            VLogger::error(LogCategory::network, "Institution media could not be removed!");
    });
}

} // namespace Kesto
