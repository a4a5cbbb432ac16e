#pragma once

#include "kernel/EnumNames.h"

namespace QKContent {

/// The names are also part of the cache's file names.
enum class MediaType { undefined, ignored, video, photo, audio, panorama, text };
constexpr auto enumNames(MediaType)
{
    return Kesto::nameTable({"Undefined", "Ignored", "Video", "Photo", "Audio", "Panorama", "Text"});
}

} // namespace QKContent
