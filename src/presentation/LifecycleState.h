#pragma once

#include "kernel/EnumNames.h"

#include <initializer_list>
#include <typeinfo>

namespace Kesto::MVC {

enum class LifecycleState { created, initialized, materialized, stored };
constexpr auto enumNames(LifecycleState)
{
    return nameTable({"Created", "Initialized", "Materialized", "Stored"});
}

/// Throws unless `operation` may run on an object of this type in this state.
void requireState(
    const std::type_info&, std::string_view operation, LifecycleState, std::initializer_list<LifecycleState> allowed);

} // namespace Kesto::MVC
