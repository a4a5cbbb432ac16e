#include "core/Analytics.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ports/Clock.h"

namespace Kesto::Analytics {

namespace {

IManager* runningManager()
{
    return Core::instance() ? Core::instance()->analyticsManager.get() : nullptr;
}

PropertyMap<GName>* runningGlobals()
{
    return runningManager() ? runningManager()->globalProperties() : nullptr;
}

} // namespace

void track(EventName name, PropertyMap<PName> properties)
{
    if (IManager* manager = runningManager())
        manager->post(Entry::make(name, std::move(properties)));
}

void finish(Pooled<Entry> entry)
{
    if (IManager* manager = runningManager(); manager && entry) {
        entry->endTime = now();
        manager->post(std::move(entry));
    }
}

void identify(const std::string& deviceIdentifier)
{
    if (IManager* manager = runningManager())
        manager->identify(deviceIdentifier);
}

const PropertyMap<GName>& globals()
{
    static const PropertyMap<GName> none;
    return runningGlobals() ? *runningGlobals() : none;
}

void setGlobal(GName key, Value value)
{
    if (PropertyMap<GName>* properties = runningGlobals())
        properties->set(key, std::move(value));
}

DateTime now()
{
    return engine().ports.clock->wallTime();
}

} // namespace Kesto::Analytics
