#pragma once

#include "engine/Node.h"

namespace Kesto {

/// A value that is made when it is first read. A component stays its node's, and is made anew once that is gone.
/// Main thread.
template<typename T>
class Lazy {
public:
    static constexpr bool isComponent = std::derived_from<T, Component>;
    using Held = std::conditional_t<isComponent, Handle<T>, std::unique_ptr<T>>;

    explicit Lazy(std::function<Held()> create)
        : create(std::move(create))
    {
    }

    bool hasValue() const { return bool(held); }

    T& value()
    {
        if (!held)
            held = create();
        return *held;
    }

    /// Of a component, destroys the whole node.
    void destroy()
    {
        if constexpr (isComponent) {
            if (held)
                held->node().destroy();
        }
        held = nullptr;
    }

private:
    std::function<Held()> create;
    Held held;
};

} // namespace Kesto
