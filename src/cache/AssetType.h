#pragma once

#include "kernel/EnumNames.h"

namespace Kesto {

/// The names are also those of the cache's sub-folders.
enum class AssetType { undefined, json, image, audio, video };
constexpr auto enumNames(AssetType)
{
    return nameTable({"Undefined", "JSON", "Image", "Audio", "Video"});
}

} // namespace Kesto
