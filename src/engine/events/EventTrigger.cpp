/*
 * Keeps one signal for each event type, indexed by the enum's value. Whether a signal has
 * listeners also decides which presses and drags the node takes.
 */
#include "engine/events/EventTrigger.h"

#include <algorithm>

namespace Kesto {

void EventTrigger::addListener(
    PointerEventType type, const Owner& owner, std::function<void(const PointerEvent&)> listener)
{
    signals[std::size_t(type)].connect(owner, std::move(listener));
}

void EventTrigger::addListener(PointerEventType type, const Owner& owner, std::function<void()> listener)
{
    // Wrapped to ignore the event, so both kinds of listener share one signal and run in the order
    // they were added.
    addListener(type, owner, [listener = std::move(listener)](const PointerEvent&) { listener(); });
}

void EventTrigger::removeAllListeners()
{
    for (auto& signal : signals)
        signal.disconnectAll();
}

void EventTrigger::invoke(PointerEventType type, const PointerEvent& event) const
{
    signals[std::size_t(type)].emit(event);
}

bool EventTrigger::acceptsPress() const
{
    using enum PointerEventType;
    // Up and click count too: Pointer sends them only to the node that took the press, so a
    // trigger with just a click listener must accept it.
    return listensToAny({down, up, click});
}

bool EventTrigger::acceptsDrag(const PointerEvent&) const
{
    using enum PointerEventType;
    // Likewise, onEndDrag reaches only the node that holds the drag.
    return listensToAny({beginDrag, drag, endDrag});
}

bool EventTrigger::listensToAny(std::initializer_list<PointerEventType> types) const
{
    return std::ranges::any_of(types, [this](auto type) { return signals[std::size_t(type)].hasListeners(); });
}

} // namespace Kesto
