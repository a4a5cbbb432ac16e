/*
 * Puts a whole list of handlers on the running bus and takes it off again. `bus` keeps the manager
 * that received them, so removal goes to that one even if another runs by then.
 */
#include "bus/NotifierMap.h"

#include "bus/NotificationManager.h"
#include "kernel/KestoException.h"

namespace Kesto {

NotifierMap::~NotifierMap()
{
    unregisterHandlers();
}

void NotifierMap::registerHandlers()
{
    // Drops an earlier registration first, so a repeated call does not add the listeners twice.
    unregisterHandlers();
    bus = NotificationManager::running();
    for (const auto& listener : listeners)
        bus->addListener(listener);
}

void NotifierMap::unregisterHandlers()
{
    if (const auto registeredWith = std::exchange(bus, nullptr)) {
        for (const auto& listener : listeners)
            registeredWith->removeListener(*listener);
    }
}

void NotifierMap::clear()
{
    unregisterHandlers();
    listeners.clear();
}

void NotifierMap::add(NotificationListener listener)
{
    for (const auto& existing : listeners) {
        if (*existing->messageType == *listener.messageType) {
            throw KestoException("Attempt to add more than one handler for event {0} for object {1}",
                *listener.messageType, *listener.observer.type);
        }
    }
    listeners.push_back(std::make_shared<NotificationListener>(std::move(listener)));
}

} // namespace Kesto
