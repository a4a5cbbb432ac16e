#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Kesto {

/// Tells whether an Owner is still there, and is equal for the same owner. Copying allocates nothing.
/// Any thread may ask, but the answer stays true only on the thread that destroys the owner.
class Lifetime {
public:
    Lifetime() = default;

    bool isAlive() const { return current && current->load(std::memory_order_acquire) == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    std::shared_ptr<const std::atomic<std::uint64_t>> current;
    std::uint64_t generation = 0;
};

/// Base of everything that leaves callbacks behind: tweens, routines, timers, observers, bus handlers, completions.
/// Each of those keeps its owner's Lifetime and is never called once the owner is gone.
/// A copy of an owner is another owner.
class Owner {
public:
    Owner();
    Owner(const Owner&);
    Owner& operator=(const Owner&);
    ~Owner();

    Lifetime lifetime() const;

    /// Makes everything left behind so far see this owner as gone, handles included; it can own again afterwards.
    /// For pooled objects, and for a member Owner that stands for "the latest request only".
    void dropCallbacks();

private:
    std::shared_ptr<std::atomic<std::uint64_t>> generation;
};

/// A weak pointer to an Owner: null once the object is gone. T may be incomplete wherever no handle is made.
template<typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    Handle(T* object)
        : object(object)
        , life(object ? object->lifetime() : Lifetime())
    {
    }

    Handle(T& object)
        : Handle(&object)
    {
    }

    T* get() const { return life.isAlive() ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object = nullptr;
    Lifetime life;
};

template<typename Signature>
class Callback;

/// A function together with its owner. Calling an empty one, or one whose owner is gone, does nothing.
template<typename... Arguments>
class Callback<void(Arguments...)> {
public:
    Callback() = default;

    Callback(const Owner& owner, std::function<void(Arguments...)> function)
        : life(owner.lifetime())
        , function(std::move(function))
    {
    }

    explicit operator bool() const { return function && life.isAlive(); }
    bool isOwnedBy(const Owner& owner) const { return life == owner.lifetime(); }

    void operator()(Arguments... arguments) const
    {
        if (*this)
            function(std::forward<Arguments>(arguments)...);
    }

private:
    Lifetime life;
    std::function<void(Arguments...)> function;
};

/// What to do when something that takes time has ended: `{*this, [this] { ... }}`, or `{}` for nothing.
using Completion = Callback<void()>;

} // namespace Kesto
