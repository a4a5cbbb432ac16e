/*
 * Adds handlers to the bus and removes them. Subscribing throws without a core, while
 * unsubscribing then does nothing, so owners may outlive the core.
 */
#include "bus/NotificationListener.h"

#include "bus/NotificationManager.h"

namespace Kesto {

void NotificationListener::subscribe(NotificationListener listener)
{
    NotificationManager::running().addListener(std::make_shared<NotificationListener>(std::move(listener)));
}

void NotificationListener::unsubscribe(const std::type_info& messageType, const Owner& owner)
{
    if (NotificationManager* bus = NotificationManager::current())
        bus->removeHandlers(messageType, owner);
}

} // namespace Kesto
