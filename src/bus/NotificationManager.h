#pragma once

#include "bus/Envelope.h"
#include "bus/NotificationListener.h"
#include "kernel/Lifecycle.h"

#include <typeindex>
#include <unordered_map>

namespace Kesto {

class NotificationLog;

/// The bus of one core; `bus/Bus.h` is the way to use it. It delivers each message to the handlers of its exact type,
/// in the order they registered. It catches nothing: an exception ends that message, and those behind it wait for the
/// next frame. Main thread.
class NotificationManager final : public Owner, public ILifecycle, public IUpdatable {
public:
    NotificationManager();
    ~NotificationManager() override;

    /// The running core's bus: none without one, and the same as a reference that throws instead.
    static NotificationManager* current();
    static NotificationManager& running();

    /// A listener added during a delivery misses it, and one removed during it is skipped.
    void addListener(std::shared_ptr<NotificationListener>);
    void removeListener(const NotificationListener&);
    void removeHandlers(const std::type_info& messageType, const Owner&);
    std::vector<std::shared_ptr<NotificationListener>> getListeners(const std::type_info& messageType) const;
    std::size_t listenerCount(const std::type_info& messageType) const;

    /// Releases what destroyed observers held open, and delivers what is still queued.
    void update() override;
    void transitionToState(LifecycleState) override;
    void lowMemoryWarning() override;

    /// The timeline of all messages, kept in the editor only.
    const NotificationLog* log() const { return timeline.get(); }

private:
    friend class Envelope;

    /// A removed listener leaves a gap until the next delivery of its type, so that a running one keeps its place.
    using Listeners = std::vector<std::shared_ptr<NotificationListener>>;

    int takeSerialNumber() { return serialNumbers++; }
    void post(Pooled<Envelope>);
    void processNotifications();
    void deliver(Envelope&);
    void callListeners(Envelope&);
    Pooled<Envelope> takeOpen(const Envelope&);
    void logUpdate(const Envelope&);

    std::unordered_map<std::type_index, Listeners> listeners;
    std::vector<Pooled<Envelope>> queue;
    /// Delivered, or being delivered, and not yet finished.
    std::vector<Pooled<Envelope>> open;
    /// The serial number of the message being processed.
    std::optional<int> currentIndex;
    int serialNumbers = 0;
    LifecycleState state = LifecycleState::created;
    std::unique_ptr<NotificationLog> timeline;
};

} // namespace Kesto
