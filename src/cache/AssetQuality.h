#pragma once

#include "kernel/EnumNames.h"

namespace Kesto {

/// The names are also part of the cache's file names.
enum class AssetQuality { undefined, low, medium, high };
constexpr auto enumNames(AssetQuality)
{
    return nameTable({"Undefined", "Low", "Medium", "High"});
}

} // namespace Kesto
