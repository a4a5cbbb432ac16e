/*
 * Passes records, the device identifier and lifecycle changes on to a list of providers. Records
 * that come before the identifier is known wait in a queue, which identify then empties in order.
 * The providers are made on the step from created to running; in a GDPR-protected region the list
 * stays empty, so records reach nobody.
 */
#include "analytics/Manager.h"

#include "analytics/KinesisAnalyticsProvider.h"
#include "analytics/PellmarkAnalyticsProvider.h"
#include "analytics/TextLoggingAnalyticsProvider.h"
#include "core/Core.h"

namespace Kesto::Analytics {

void Manager::transitionToState(LifecycleState newState)
{
    if (newState == state)
        return;
    // Done before the loop below, so that new providers also receive this first transition.
    if (state == LifecycleState::created && newState == LifecycleState::running) {
        globals.emplace();
        if (!core().config.runtime.isGDPRProtected())
            addProviders();
    }
    state = newState;
    for (const auto& provider : providers)
        provider->transitionToState(newState);
}

void Manager::identify(const std::string& deviceIdentifier)
{
    // Set before the queue is replayed, as post would otherwise queue the same records again.
    identifier = deviceIdentifier;
    for (const auto& provider : providers)
        provider->identify(deviceIdentifier);
    // The exchange leaves the member empty, so a second identify repeats nothing. The providers
    // have the identifier before they see the first queued record.
    for (Pooled<Entry>& entry : std::exchange(queuedEvents, {}))
        post(std::move(entry));
}

void Manager::post(Pooled<Entry> entry)
{
    if (!identifier) {
        queuedEvents.push_back(std::move(entry));
        return;
    }
    for (const auto& provider : providers)
        provider->post(*entry);
}

void Manager::addProviders()
{
    providers.push_back(std::make_unique<TextLoggingAnalyticsProvider>());
    VLogger::info(LogCategory::analytics, "Added TextLogging analytics provider.");
    providers.push_back(std::make_unique<PellmarkAnalyticsProvider>());
    providers.push_back(std::make_unique<KinesisAnalyticsProvider>(core().config.deployment.kinesisStream));
}

} // namespace Kesto::Analytics
