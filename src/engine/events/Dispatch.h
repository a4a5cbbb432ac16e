#pragma once

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/events/PointerEvent.h"

namespace Kesto {

inline bool accepts(const HoverReceiver&, const PointerEvent&)
{
    return true;
}

inline bool accepts(const WheelReceiver&, const PointerEvent&)
{
    return true;
}

inline bool accepts(const PressReceiver& receiver, const PointerEvent&)
{
    return receiver.acceptsPress();
}

inline bool accepts(const DragReceiver& receiver, const PointerEvent& event)
{
    return receiver.acceptsDrag(event);
}

/// `node` or its first ancestor with a live Receiver that accepts the event; null if there is none.
template<typename Receiver>
Node* findReceiver(Node* node, const PointerEvent& event = {})
{
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            const auto* receiver = dynamic_cast<const Receiver*>(component.get());
            if (receiver && component->isLive() && accepts(*receiver, event))
                return node;
        }
    }
    return nullptr;
}

/// Calls every live Receiver on exactly this node, which may be null.
template<typename Receiver>
void deliver(Node* node, void (Receiver::*handler)(const PointerEvent&), const PointerEvent& event)
{
    // By index: a handler may add components.
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        Component& component = *node->components()[i];
        auto* receiver = dynamic_cast<Receiver*>(&component);
        if (receiver && component.isLive())
            engine().guarded([&] { (receiver->*handler)(event); });
    }
}

/// Sends an event to `node` or its first ancestor that takes it, and returns that node, if any:
/// `send(&target, &PressReceiver::onPointerClick)`.
template<typename Receiver>
Node* send(Node* node, void (Receiver::*handler)(const PointerEvent&), const PointerEvent& event = {})
{
    Node* target = findReceiver<Receiver>(node, event);
    deliver(target, handler, event);
    return target;
}

} // namespace Kesto
