#pragma once

#include "bus/Notification.h"
#include "kernel/EnumNames.h"

namespace Kesto {

class NotificationManager;

/// All that the bus keeps beside one message, from its composing to its return to the pool. As an Owner it ends then.
class Envelope : public IPoolableObject, public Owner {
public:
    enum class State { undefined, created, stored, posting, queued, handling, completing, chaining, finished };
    friend constexpr auto enumNames(State)
    {
        return nameTable(
            {"Undefined", "Created", "Stored", "Posting", "Queued", "Handling", "Completing", "Chaining", "Finished"});
    }

    Envelope();
    ~Envelope() override;

    /// Gives a fresh envelope its serial number.
    void begin();
    /// Without a core there is nobody to tell, and the message is dropped.
    static void post(Pooled<Envelope>);

    void onCompletion(const BusObserver&, std::function<void()>);
    void append(Pooled<Envelope>);
    void observerFinished(const BusObserver&);
    void finish();

    virtual const std::type_info& type() const = 0;
    int index() const { return serialNumber; }
    State state() const { return currentState; }
    std::size_t pendingObserverCount() const { return pendingObservers.size(); }
    std::size_t completionHandlerCount() const { return completions.size(); }
    /// Whether the message has yet to start finishing.
    bool isOpen() const { return currentState <= State::handling && !wasClosedEarly; }
    std::string toString() const;

    void prepareForStorage() override;

protected:
    virtual Notification& notification() = 0;
    virtual std::string_view detail() const = 0;
    virtual AnalyticsRecord makeRecord() const = 0;

private:
    friend class NotificationManager;

    struct CompletionHandler {
        Lifetime owner;
        std::function<void()> run;
    };

    void setState(State);
    void beginHandling();
    void waitFor(const BusObserver&);
    void releaseDeadObservers();
    void finishIfDue();
    void complete();

    Handle<NotificationManager> manager;
    int serialNumber = 0;
    State currentState = State::undefined;
    /// While its handlers are being called, a message cannot finish under their feet.
    bool isBeingDelivered = false;
    bool wasClosedEarly = false;
    AnalyticsRecord record;
    std::vector<Lifetime> pendingObservers;
    std::vector<CompletionHandler> completions;
    std::vector<Pooled<Envelope>> appended;
};

/// "<NotificationListener: Kesto.MVC.StageController>"
std::string toString(const BusObserver&);

} // namespace Kesto
