#pragma once

#include "bus/NotificationListener.h"

namespace Kesto {

class NotificationManager;

/// One owner's handlers, at most one for each type of message, which go on and off the bus together.
class NotifierMap {
public:
    template<std::derived_from<Owner> Object>
    explicit NotifierMap(Object& object)
        : owner(object)
        , identify([](const Owner& whole) { return BusObserver(static_cast<const Object&>(whole)); })
    {
    }
    NotifierMap(const NotifierMap&) = delete;
    NotifierMap& operator=(const NotifierMap&) = delete;
    ~NotifierMap();

    /// Takes what `Kesto::addHandler` takes; a member may belong to the owner's most derived class. The handler
    /// reaches the bus at the next `registerHandlers`.
    template<typename Message = void, typename Function>
    void addHandler(Function handler)
    {
        add(Detail::makeListener<Message>(identify(owner), owner, std::move(handler)));
    }

    void registerHandlers();
    void unregisterHandlers();
    /// Unregisters and forgets every handler.
    void clear();

private:
    void add(NotificationListener);

    Owner& owner;
    /// Asked late, because an owner under construction does not know its final type.
    BusObserver (*identify)(const Owner&);
    std::vector<std::shared_ptr<NotificationListener>> listeners;
    Handle<NotificationManager> bus;
};

} // namespace Kesto
