/*
 * Queues messages and delivers them one at a time. A post made while another message is processed
 * only joins the queue, so handlers never nest; otherwise it is delivered before the post returns.
 * Delivery moves the envelope to the open list, where it stays until its observers are done and it
 * takes itself out to complete. `currentIndex` marks that processing is under way, and also tells
 * the log which message is the parent.
 */
#include "bus/NotificationManager.h"

#include "bus/FlowMessages.h"
#include "bus/NotificationLog.h"
#include "core/Core.h"
#include "kernel/Collections.h"
#include "kernel/KestoException.h"

#include <algorithm>

namespace Kesto {

namespace {

bool isListening(const std::shared_ptr<NotificationListener>& listener)
{
    return listener && listener->observer.lifetime.isAlive();
}

} // namespace

NotificationManager::NotificationManager() = default;

NotificationManager::~NotificationManager()
{
    // What the handlers and messages hold on to may post or unregister as it goes.
    dropCallbacks();
}

NotificationManager* NotificationManager::current()
{
    return Core::instance() ? Core::instance()->notificationManager.get() : nullptr;
}

NotificationManager& NotificationManager::running()
{
    if (NotificationManager* bus = current())
        return *bus;
    throw KestoException("There is no bus without a core");
}

void NotificationManager::addListener(std::shared_ptr<NotificationListener> listener)
{
    Listeners& list = listeners[*listener->messageType];
    // Gaps are closed only when nothing is processed, since a running delivery walks this list by
    // index.
    if (!currentIndex)
        std::erase_if(list, std::not_fn(isListening));
    list.push_back(std::move(listener));
}

void NotificationManager::removeListener(const NotificationListener& listener)
{
    for (auto& listed : listeners[*listener.messageType]) {
        if (listed.get() == &listener)
            listed.reset();
    }
}

void NotificationManager::removeHandlers(const std::type_info& messageType, const Owner& owner)
{
    for (auto& listed : listeners[messageType]) {
        // Compares lifetimes, so every handler this owner has for the type goes at once.
        if (listed && listed->observer.lifetime == owner.lifetime())
            listed.reset();
    }
}

NotificationManager::Listeners NotificationManager::getListeners(const std::type_info& messageType) const
{
    const auto found = listeners.find(messageType);
    return found == listeners.end() ? Listeners() : Collections::filter(found->second, isListening);
}

std::size_t NotificationManager::listenerCount(const std::type_info& messageType) const
{
    return getListeners(messageType).size();
}

void NotificationManager::update()
{
    // Called even if `currentIndex` is still set, which is how the queue moves again after an
    // exception.
    processNotifications();
    // Finishing one message may finish others; any that this pass steps over is reached in the next frame.
    for (std::size_t index = 0; index < open.size(); ++index)
        open[index]->releaseDeadObservers();
}

void NotificationManager::transitionToState(LifecycleState newState)
{
    // Only the first start makes the log; a later return to running keeps the timeline it has.
    const bool isFirstRun = state == LifecycleState::created && newState == LifecycleState::running;
    if (isFirstRun && core().config.runtime.target == Configuration::Target::editor)
        timeline = std::make_unique<NotificationLog>();
    state = newState;
}

void NotificationManager::lowMemoryWarning()
{
    Kesto::post<Notify::LowMemoryWarning>();
}

void NotificationManager::post(Pooled<Envelope> envelope)
{
    // Read now, as the envelope may be finished and gone before the last line needs it.
    const int index = envelope->index();
    queue.push_back(std::move(envelope));
    queue.back()->setState(Envelope::State::queued);
    if (!currentIndex)
        processNotifications();
    if (timeline)
        timeline->stampPosted(index);
}

void NotificationManager::processNotifications()
{
    while (!queue.empty()) {
        // The reference is to the envelope itself, not its slot, so it holds while handlers finish
        // other messages and the open list shifts.
        Envelope& envelope = *open.emplace_back(std::move(queue.front()));
        queue.erase(queue.begin());
        currentIndex = envelope.index();
        deliver(envelope);
    }
    // Not reached when a handler throws. The index then stays set, and new posts only queue until
    // the next update.
    currentIndex.reset();
}

void NotificationManager::deliver(Envelope& envelope)
{
    // Keeps the message from finishing between handlers. If the first answers false and the second
    // makes it report, the third still hears the message.
    envelope.isBeingDelivered = true;
    try {
        envelope.beginHandling();
        callListeners(envelope);
    } catch (...) {
        envelope.isBeingDelivered = false;
        // Observers that already hold it may still finish it; otherwise nobody ever will.
        if (envelope.pendingObservers.empty())
            takeOpen(envelope);
        throw;
    }
    envelope.isBeingDelivered = false;
    // Waiting observers were added without a log entry, so their count is recorded here, before
    // the message may finish and be freed.
    logUpdate(envelope);
    envelope.finishIfDue();
}

void NotificationManager::callListeners(Envelope& envelope)
{
    Listeners& list = listeners[envelope.type()];
    std::erase_if(list, std::not_fn(isListening));
    // The count is fixed beforehand, so a listener added by a handler is not called for this
    // message.
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        // A copy, so that a handler which removes itself, or makes the list grow, is not destroyed
        // while it runs.
        const auto listener = list[index];
        if (isListening(listener) && !listener->handle(envelope.notification()))
            envelope.waitFor(listener->observer);
    }
}

Pooled<Envelope> NotificationManager::takeOpen(const Envelope& envelope)
{
    const auto found = std::ranges::find(open, &envelope, &Pooled<Envelope>::get);
    // Nothing is found once the envelope has been taken, which keeps a second finish from
    // completing it again.
    if (found == open.end())
        return nullptr;
    // Moved out before the erase, which would otherwise free the envelope; a caller that ignores
    // the result drops the message without its completions.
    Pooled<Envelope> taken = std::move(*found);
    open.erase(found);
    return taken;
}

void NotificationManager::logUpdate(const Envelope& envelope)
{
    if (timeline)
        timeline->update(envelope, currentIndex, listenerCount(envelope.type()));
}

} // namespace Kesto
