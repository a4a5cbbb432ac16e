/*
 * Pairs each service with its printable name by position: `storage`, value 2, is "Storage".
 */
#pragma once

#include "kernel/EnumNames.h"

namespace Kesto::Services {

enum class ServiceName { test, network, storage, content, eCommerce };
constexpr auto enumNames(ServiceName)
{
    return nameTable({"Test", "Network", "Storage", "Content", "ECommerce"});
}

} // namespace Kesto::Services
