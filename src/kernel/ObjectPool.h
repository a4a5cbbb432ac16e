#pragma once

#include "engine/Owner.h"

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Kesto {

class ObjectPool;

class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;

    /// Returns the object to a neutral state. Not called when the object is destroyed instead of stored.
    virtual void prepareForStorage() = 0;
};

/// Gives an object back to the pool it came from, or destroys it once that pool is gone or from another thread.
class PoolReturn {
public:
    PoolReturn() = default;
    explicit PoolReturn(ObjectPool&);

    void operator()(IPoolableObject*) const;

private:
    ObjectPool* pool = nullptr;
    Lifetime poolLifetime;
    std::thread::id poolThread;
};

/// The move-only handle of a pooled object: destroying or resetting it frees the object.
template<typename T>
using Pooled = std::unique_ptr<T, PoolReturn>;

/// Spare objects, one last-in first-out stack per concrete type. It belongs to the thread that made it.
class ObjectPool : public Owner {
public:
    ~ObjectPool();

    /// The running core's pool; none without a core, and none off the main thread.
    static ObjectPool* current();

    template<typename T>
    Pooled<T> allocate()
    {
        IPoolableObject* spare = takeSpare(typeid(T)).release();
        return {spare ? static_cast<T*>(spare) : std::make_unique<T>().release(), PoolReturn(*this)};
    }

    template<typename T>
    std::size_t countForType() const
    {
        return spareCount(typeid(T));
    }

    void clear();
    std::string reportResources(std::string_view requestor) const;

private:
    friend class PoolReturn;

    struct Pool {
        const std::type_info* type;
        std::vector<std::unique_ptr<IPoolableObject>> stack;
    };

    void free(std::unique_ptr<IPoolableObject>);
    std::unique_ptr<IPoolableObject> takeSpare(const std::type_info&);
    std::size_t spareCount(const std::type_info&) const;
    std::size_t indexOf(const std::type_info&) const;

    std::vector<Pool> pools;
};

/// A spare `T` from the running core's pool; where there is no such pool, an ordinary object behind the same handle.
template<typename T>
Pooled<T> allocatePooled()
{
    if (ObjectPool* pool = ObjectPool::current())
        return pool->allocate<T>();
    return Pooled<T>(std::make_unique<T>().release());
}

template<typename T>
class PoolableBase : public IPoolableObject {
public:
    static Pooled<T> alloc() { return allocatePooled<T>(); }
};

} // namespace Kesto
