#pragma once

#include "kernel/ObjectPool.h"

namespace Kesto {

class Envelope;

/// A message's `Analytics::Entry`, or none. Held by its base, so that no sender has to include the vocabularies.
using AnalyticsRecord = Pooled<IPoolableObject>;

/// Who a handler belongs to. Made from any Owner, whose type names it in the log.
struct BusObserver {
    template<std::derived_from<Owner> Object>
    BusObserver(const Object& object)
        : lifetime(object.lifetime())
        , type(&typeid(object))
    {
    }

    Lifetime lifetime;
    const std::type_info* type;
};

/// Base of every message. A message is a plain struct whose members are, in order, the arguments of `post`; it lives
/// until its completions have run. Main thread.
///
/// A handler that answers false keeps the message open until it reports with `observerFinished`, or is destroyed.
/// Until then its own callbacks may capture the message by reference; as a member, keep it in a `Held`.
class Notification {
public:
    Notification() = default;
    explicit Notification(Envelope& carrier)
        : carrier(&carrier)
    {
    }

    /// Runs when the message finishes, after the completions attached earlier.
    void onCompletion(const BusObserver&, std::function<void()>);

    /// Posts another message once this one has finished and its completions have run.
    template<typename Message, typename... Fields>
    void append(Fields&&...);

    /// Throws unless the observer's handler has already answered false.
    void observerFinished(const BusObserver&);
    void delayedCompletion(const BusObserver&, float seconds);
    /// Closes the message without waiting for the other observers.
    void finish();

    /// What a message may hide with its own: the record posted when it finishes, a word more for the log, and what it
    /// does once its fields are filled.
    AnalyticsRecord getAnalyticsEntry() const { return {}; }
    std::string_view detail() const { return {}; }
    void onComposed() const {}

    Envelope& envelope() const;

private:
    Envelope* carrier = nullptr;
};

} // namespace Kesto
