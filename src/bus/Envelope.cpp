/*
 * Takes one message from composing to its end: numbered, posted to the bus, handled, completed,
 * with its appended messages sent on. Handling can outlast the delivery, because observers that
 * are not done stay in a pending list. Reports, early closing, dead observers and the end of
 * delivery all lead to one test, which takes the envelope out of the bus's open list and completes
 * it when nothing holds it back.
 */
#include "bus/Envelope.h"

#include "bus/NotificationManager.h"
#include "core/Analytics.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

namespace Kesto {

Envelope::Envelope() = default;
Envelope::~Envelope() = default;

void Envelope::begin()
{
    manager = NotificationManager::current();
    serialNumber = manager ? manager->takeSerialNumber() : 0;
    setState(State::created);
}

void Envelope::post(Pooled<Envelope> envelope)
{
    envelope->setState(State::posting);
    VLogger::trace(LogCategory::events, "Event posting: {0}", *envelope);
    // The pointer is read first, because the move gives the envelope away and `manager` can then
    // no longer be reached through it.
    if (NotificationManager* bus = envelope->manager.get())
        bus->post(std::move(envelope));
}

void Envelope::onCompletion(const BusObserver& observer, std::function<void()> completion)
{
    completions.push_back({observer.lifetime, std::move(completion)});
    VLogger::trace(LogCategory::events, "Event completion listener attached: {0} -> {1}", observer, *this);
}

void Envelope::append(Pooled<Envelope> next)
{
    appended.push_back(std::move(next));
}

void Envelope::observerFinished(const BusObserver& observer)
{
    if (pendingObservers.empty())
        throw KestoException("Observer finished called with no observers: {0}", *this);
    // Removes all equal entries, so an observer with two waiting handlers for this message reports
    // once for both.
    if (std::erase(pendingObservers, observer.lifetime) == 0)
        throw KestoException("Couldn't find observer {0} in notification: {1}", *observer.type, *this);
    finishIfDue();
}

void Envelope::finish()
{
    // Before or during delivery this is only remembered: the remaining handlers still run, and the
    // message closes after them.
    wasClosedEarly = true;
    finishIfDue();
}

std::string Envelope::toString() const
{
    if (detail().empty())
        return format("<{0} ({1}) {2}>", type(), serialNumber, currentState);
    return format("<{0} ({1}) {2} {3}>", type(), serialNumber, currentState, detail());
}

void Envelope::prepareForStorage()
{
    dropCallbacks();
    currentState = State::stored;
    wasClosedEarly = false;
    record.reset();
    pendingObservers.clear();
    completions.clear();
    appended.clear();
}

void Envelope::setState(State newState)
{
    currentState = newState;
    if (manager)
        manager->logUpdate(*this);
}

void Envelope::beginHandling()
{
    setState(State::handling);
    record = makeRecord();
    VLogger::trace(LogCategory::events, "Processing Event: {0}", *this);
}

void Envelope::waitFor(const BusObserver& observer)
{
    pendingObservers.push_back(observer.lifetime);
    VLogger::trace(LogCategory::events, "Event pending listener attached: {0} -> {1}", observer, *this);
}

void Envelope::releaseDeadObservers()
{
    if (std::erase_if(pendingObservers, [](const Lifetime& observer) { return !observer.isAlive(); }) > 0)
        finishIfDue();
}

void Envelope::finishIfDue()
{
    // A pending list that empties during delivery does not count yet, as a later handler may still
    // add to it.
    if (currentState != State::handling || isBeingDelivered || !(wasClosedEarly || pendingObservers.empty()))
        return;
    // From here on this call owns the message, so that it is freed even if a completion throws.
    if (const Pooled<Envelope> self = manager ? manager->takeOpen(*this) : nullptr)
        complete();
}

void Envelope::complete()
{
    VLogger::trace(LogCategory::events, "Event finish called: {0}", *this);
    // The downcast needs the raw pointer, so ownership is released and rebuilt with the same
    // deleter.
    Analytics::finish({static_cast<Analytics::Entry*>(record.release()), record.get_deleter()});

    if (!completions.empty()) {
        VLogger::trace(
            LogCategory::events, "Event completion handlers ({0}) being called: {1}", completions.size(), *this);
        setState(State::completing);
        // By index: a completion may attach another.
        for (std::size_t next = 0; next < completions.size(); ++next) {
            // Moved to a local first, since a handler that attaches another may reallocate the
            // list while it runs.
            if (const CompletionHandler handler = std::move(completions[next]); handler.owner.isAlive())
                handler.run();
        }
        completions.clear();
    }

    if (!appended.empty()) {
        setState(State::chaining);
        // When no message is being processed the bus delivers these at once, so a follower may be
        // handled before this one is marked finished.
        for (std::size_t next = 0; next < appended.size(); ++next)
            post(std::move(appended[next]));
    }

    setState(State::finished);
    VLogger::trace(LogCategory::events, "Event finished: {0}", *this);
}

std::string toString(const BusObserver& observer)
{
    return format("<NotificationListener: {0}>", *observer.type);
}

} // namespace Kesto
