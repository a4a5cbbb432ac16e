#pragma once

#include "kernel/KestoException.h"
#include "kernel/ObjectPool.h"
#include "kernel/VLogger.h"

#include <utility>

namespace Kesto {

/// One user's hold on a shared value, such as a texture. A copy is one more hold, and destruction releases.
/// Main thread only.
template<typename T>
class Ref {
public:
    class Root;

    /// Whether roots trace their stages to the log.
    static inline bool debugOutput = true;

    Ref() = default;
    explicit Ref(Root& rootToRetain) { retain(&rootToRetain); }
    Ref(const Ref& other)
        : root(other.root)
    {
        if (root)
            root->retain();
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref other) noexcept
    {
        root.swap(other.root);
        return *this;
    }
    ~Ref() { release(); } // NOLINT(bugprone-exception-escape): a destroyer that throws breaks its contract

    bool hasValue() const { return root && root->value(); }
    explicit operator bool() const { return hasValue(); }
    std::shared_ptr<T> value() const { return root ? root->value() : nullptr; }

    /// Releases what was held before, unless it is that same root. Throws when given none.
    void retain(Root* newRoot)
    {
        if (newRoot && newRoot == root.get())
            return;
        release();
        if (!newRoot)
            throw KestoException("Null root in retain: {0}", typeid(*this));
        root = newRoot->shared_from_this();
        root->retain();
    }

    void retain(const Ref& other) { retain(other.root.get()); }

    void release()
    {
        if (const auto held = std::exchange(root, nullptr))
            held->release();
    }

private:
    std::shared_ptr<Root> root;
};

/// Holds the value and counts its users. The manager and every `Ref` share the root itself, so it may outlive the
/// manager; it goes back to the pool when the last of them lets go.
template<typename T>
class Ref<T>::Root final : public IPoolableObject, public std::enable_shared_from_this<Root> {
public:
    using Destroyer = Callback<void(Root&)>;

    /// The destroyer's owner is the manager that makes the root.
    static std::shared_ptr<Root> create(std::shared_ptr<T> value, Destroyer destroyer, bool destroyAtZero)
    {
        std::shared_ptr<Root> root = allocatePooled<Root>();
        root->sharedValue = std::move(value);
        root->destroyer = std::move(destroyer);
        root->destroyAtZero = destroyAtZero;
        root->debugLog("Init");
        return root;
    }

    const std::shared_ptr<T>& value() const { return sharedValue; }
    unsigned referenceCount() const { return count; }
    bool hasReferences() const { return count != 0; }

    void retain()
    {
        ++count;
        debugLog("Retained");
    }

    /// Without a matching `retain`, this destroys the value whatever `destroyAtZero` says.
    void release()
    {
        const auto keptThroughDestroyer = this->shared_from_this();
        const bool wasRetained = hasReferences();
        if (wasRetained) {
            --count;
            debugLog("Released");
            if (hasReferences() || !destroyAtZero)
                return;
        }
        destroyer(*this);
        if (wasRetained)
            debugLog("Destroying");
        sharedValue.reset();
    }

    std::string toString() const
    {
        if (!sharedValue)
            return format("<Ref<?\?> () +{0}>", count);
        const T& held = *sharedValue;
        if constexpr (requires { held.toString(); })
            return format("<Ref<{0}> ({1}) +{2}>", typeName(typeid(held)), held, count);
        else
            return format("<Ref<{0}> ({1}) +{2}>", typeName(typeid(held)), typeid(held), count);
    }

    void prepareForStorage() override
    {
        sharedValue.reset();
        destroyer = {};
        destroyAtZero = false;
        count = 0;
    }

private:
    void debugLog(const char* stage) const
    {
        if (debugOutput)
            VLogger::trace(LogCategory::internal, "{0}: {1}", stage, *this);
    }

    std::shared_ptr<T> sharedValue;
    unsigned count = 0;
    Destroyer destroyer;
    bool destroyAtZero = false;
};

} // namespace Kesto
