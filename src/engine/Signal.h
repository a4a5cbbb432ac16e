#pragma once

#include "engine/Owner.h"

#include <vector>

namespace Kesto {

/// An event with any number of owned listeners, called in the order they connected. Main thread.
/// A listener may connect, disconnect or destroy the signal: one added during an emission waits for the next, and one
/// removed during it is skipped.
template<typename... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    void connect(const Owner& owner, std::function<void(Arguments...)> listener)
    {
        std::erase_if(slots, [](const auto& slot) { return !slot->callback; });
        slots.push_back(std::make_shared<Slot>(Slot{{owner, std::move(listener)}}));
    }

    void disconnect(const Owner& owner)
    {
        for (const auto& slot : slots)
            slot->isConnected = !slot->callback.isOwnedBy(owner);
        std::erase_if(slots, [](const auto& slot) { return !slot->isConnected; });
    }

    void disconnectAll()
    {
        for (const auto& slot : slots)
            slot->isConnected = false;
        slots.clear();
    }

    bool hasListeners() const
    {
        for (const auto& slot : slots) {
            if (slot->callback)
                return true;
        }
        return false;
    }

    void emit(Arguments... arguments) const
    {
        const auto listening = slots;
        for (const auto& slot : listening) {
            if (slot->isConnected)
                slot->callback(arguments...);
        }
    }

private:
    struct Slot {
        Callback<void(Arguments...)> callback;
        bool isConnected = true;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace Kesto
