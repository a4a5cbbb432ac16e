/*
 * Passes a message's calls on to the envelope that carries it, and throws for a message built
 * without one.
 */
#include "bus/Notification.h"

#include "bus/Envelope.h"
#include "engine/tween/Tween.h"
#include "kernel/KestoException.h"

namespace Kesto {

void Notification::onCompletion(const BusObserver& observer, std::function<void()> completion)
{
    envelope().onCompletion(observer, std::move(completion));
}

void Notification::observerFinished(const BusObserver& observer)
{
    envelope().observerFinished(observer);
}

// The observer is copied, as the caller's may be a temporary. It must still be pending when the
// time is up, or the report throws; one destroyed by then is skipped.
void Notification::delayedCompletion(const BusObserver& observer, float seconds)
{
    delayedCall(envelope(), seconds, [this, observer] {
        if (observer.lifetime.isAlive())
            observerFinished(observer);
    });
}

void Notification::finish()
{
    envelope().finish();
}

Envelope& Notification::envelope() const
{
    if (!carrier)
        throw KestoException("This message was not made by post or compose");
    return *carrier;
}

} // namespace Kesto
