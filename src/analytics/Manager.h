#pragma once

#include "analytics/GlobalProperties.h"
#include "analytics/IAnalyticsProvider.h"
#include "core/Analytics.h"

namespace Kesto::Analytics {

/// Hands every record to the providers, of which a user in a GDPR-protected region has none. Main thread.
class Manager final : public IManager {
public:
    void transitionToState(LifecycleState) override;

    void identify(const std::string& deviceIdentifier) override;
    std::string deviceIdentifier() const override { return identifier.value_or(""); }
    void post(Pooled<Entry>) override;
    PropertyMap<GName>* globalProperties() override { return globals ? &globals->properties : nullptr; }

private:
    void addProviders();

    LifecycleState state = LifecycleState::created;
    std::optional<GlobalProperties> globals;
    std::optional<std::string> identifier;
    std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
    std::vector<Pooled<Entry>> queuedEvents;
};

} // namespace Kesto::Analytics
