#pragma once

#include "kernel/ObjectPool.h"

#include <cmath>
#include <functional>
#include <utility>

namespace Kesto {

/// The observers of one value, whatever its type.
class ObserverList {
public:
    using Action = std::function<void(const void* previous, const void* current)>;

    ObserverList();
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList();

    /// With an `initialValue`, the new observer is called with it at once.
    void add(const Owner&, Action, const void* initialValue);
    void remove(const Owner&);
    void removeAll();
    void notify(const void* previous, const void* current);

private:
    struct Observer;
    class Pass;

    void sweep();

    std::vector<Pooled<Observer>> observers;
    Pass* innermostPass = nullptr;
};

/// A value that others watch, on the main thread. Setting a different value calls each observer at once, in the order
/// of registration. An action takes `(previous, current)`, `(current)` or nothing.
///
/// An action may add and remove observers, set the value or destroy the observable. The trap: an action that removes
/// itself ends that pass, so the observers after it miss that one change.
template<typename T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T initialValue)
        : stored(std::move(initialValue))
    {
    }

    const T& value() const { return stored; }
    operator const T&() const { return stored; }

    void set(T newValue)
    {
        const T previous = std::exchange(stored, newValue);
        if (!isSame(previous, newValue))
            observers.notify(&previous, &newValue);
    }

    Observable& operator=(T newValue)
    {
        set(std::move(newValue));
        return *this;
    }

    template<typename Action>
    void addObserver(const Owner& owner, Action action)
    {
        observers.add(owner, adapt(std::move(action)), nullptr);
    }

    /// Also calls the action at once, with the current value as both arguments.
    template<typename Action>
    void initObserver(const Owner& owner, Action action)
    {
        const T current = stored;
        observers.add(owner, adapt(std::move(action)), &current);
    }

    void removeObserver(const Owner& owner) { observers.remove(owner); }
    void removeAllObservers() { observers.removeAll(); }

private:
    /// Equality, except that a NaN is the same as a NaN, in a vector's components too.
    template<typename Value>
    static bool isSame(const Value& a, const Value& b)
    {
        if constexpr (std::is_floating_point_v<Value>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (requires { Value::length() + a[0]; }) {
            for (int axis = 0; axis < Value::length(); ++axis) {
                if (!isSame(a[axis], b[axis]))
                    return false;
            }
            return true;
        } else
            return a == b;
    }

    template<typename Action>
    static auto adapt(Action typedAction)
    {
        return [action = std::move(typedAction)](
                   [[maybe_unused]] const void* previous, [[maybe_unused]] const void* current) mutable {
            if constexpr (std::is_invocable_v<Action&, const T&, const T&>)
                action(*static_cast<const T*>(previous), *static_cast<const T*>(current));
            else if constexpr (std::is_invocable_v<Action&, const T&>)
                action(*static_cast<const T*>(current));
            else
                action();
        };
    }

    T stored{};
    ObserverList observers;
};

} // namespace Kesto
