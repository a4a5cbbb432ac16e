/*
 * Guards lifecycle calls by throwing an exception that names the type, the operation and the
 * present state when that state isn't among the allowed ones.
 */
#include "presentation/LifecycleState.h"

#include "kernel/KestoException.h"

#include <algorithm>

namespace Kesto::MVC {

void requireState(const std::type_info& type, std::string_view operation, LifecycleState state,
    std::initializer_list<LifecycleState> allowed)
{
    if (std::ranges::find(allowed, state) == allowed.end())
        throw KestoException("Invalid state for {0}.{1}(): {2}", type, operation, state);
}

} // namespace Kesto::MVC
