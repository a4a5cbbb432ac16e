/*
 * Wraps a lambda or member function in a handler of one signature, so that the bus can store them
 * together. The message type is named by the caller or deduced from the member's parameter, and
 * its type_info becomes the key under which the bus files the handler.
 */
#pragma once

#include "bus/Notification.h"

namespace Kesto {

/// One handler for one exact type of message.
struct NotificationListener {
    const std::type_info* messageType;
    BusObserver observer;
    std::function<bool(Notification&)> handle;

    /// On the running core's bus.
    static void subscribe(NotificationListener);
    static void unsubscribe(const std::type_info& messageType, const Owner&);
};

namespace Detail {

// Used only inside `decltype`, so it needs no body; it yields the class that a member pointer
// belongs to.
template<typename Signature, typename Class>
Class& classOf(Signature Class::*);

/// Calls a lambda, or a member of `owner`, with the message if it takes one.
template<typename Object, typename Function, typename Message>
auto callHandler([[maybe_unused]] Object& owner, Function& function, [[maybe_unused]] Message& message)
{
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto& object = static_cast<decltype(classOf(function))>(owner);
        if constexpr (requires { (object.*function)(message); })
            return (object.*function)(message);
        else
            return (object.*function)();
    } else if constexpr (requires { function(message); }) {
        return function(message);
    } else {
        return function();
    }
}

// Matches a non-const member taking one reference. A lambda, or a member without a parameter,
// needs its message type named.
template<typename Result, typename Class, typename Message>
std::remove_const_t<Message> messageTakenBy(Result (Class::*)(Message&));

template<typename Message, typename Object, typename Function>
NotificationListener makeListener(const BusObserver& observer, Object& owner, Function function)
{
    if constexpr (std::is_void_v<Message>) {
        return makeListener<decltype(messageTakenBy(function))>(observer, owner, function);
    } else {
        // `owner` is held by reference, while the bus checks only `observer` before a call, so the
        // owner must live at least as long.
        return {&typeid(Message), observer, [&owner, function = std::move(function)](Notification& note) mutable {
                    // Unchecked, and right only because the bus looks handlers up by the message's
                    // exact type.
                    auto& message = static_cast<Message&>(note);
                    // A handler that returns nothing counts as done at once and never holds the
                    // message open.
                    if constexpr (std::is_void_v<decltype(callHandler(owner, function, message))>) {
                        callHandler(owner, function, message);
                        return true;
                    } else {
                        return callHandler(owner, function, message);
                    }
                }};
    }
}

} // namespace Detail

} // namespace Kesto
