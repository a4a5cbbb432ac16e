#pragma once

#include "engine/Owner.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Kesto {

/// An event whose handlers may be added and removed from any thread; on the main thread alone, a Signal will do.
/// An invocation calls the handlers that were there when it began, in the order they were added.
template<typename... Arguments>
class Invoker {
public:
    void add(const Owner& owner, std::function<void(Arguments...)> handler)
    {
        const std::lock_guard lock(mutex);
        handlers.emplace_back(owner, std::move(handler));
    }

    /// Removes one handler of that owner: the one added last.
    void remove(const Owner& owner)
    {
        const std::lock_guard lock(mutex);
        const auto last = std::find_if(
            handlers.rbegin(), handlers.rend(), [&](const auto& handler) { return handler.isOwnedBy(owner); });
        if (last != handlers.rend())
            handlers.erase(std::prev(last.base()));
    }

    void clear()
    {
        const std::lock_guard lock(mutex);
        handlers.clear();
    }

    void invoke(Arguments... arguments) const
    {
        std::unique_lock lock(mutex);
        const auto current = handlers;
        lock.unlock();
        for (const auto& handler : current)
            handler(arguments...);
    }

private:
    mutable std::mutex mutex;
    std::vector<Callback<void(Arguments...)>> handlers;
};

} // namespace Kesto
