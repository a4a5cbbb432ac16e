#pragma once

#include "core/AnalyticsEntry.h"
#include "kernel/Lifecycle.h"

// How the rest of the app reports events. Main thread; without a core, these do nothing.
namespace Kesto::Analytics {

/// Where records go. They wait until the device is identified, so posting is safe from the first moment.
class IManager : public ILifecycle {
public:
    virtual void identify(const std::string& deviceIdentifier) = 0;
    /// Empty until `identify`.
    virtual std::string deviceIdentifier() const = 0;
    virtual void post(Pooled<Entry>) = 0;
    /// None until the core first runs.
    virtual PropertyMap<GName>* globalProperties() = 0;
};

/// Reports something that happens in an instant: `track(EventName::mapShown, {{PName::sceneId, stop.id}})`.
void track(EventName, PropertyMap<PName> = {});

/// Reports an activity as ending now; its record was made with `Entry::make` when it began. Accepts no record.
void finish(Pooled<Entry>);

void identify(const std::string& deviceIdentifier);

const PropertyMap<GName>& globals();
void setGlobal(GName, Value);

/// The time that records are stamped with.
DateTime now();

} // namespace Kesto::Analytics
