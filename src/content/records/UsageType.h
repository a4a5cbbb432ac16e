#pragma once

#include "kernel/EnumNames.h"

namespace Kesto {

/// The kind of node that a usage record belongs to. A living scene is an action zone.
enum class UsageType { root, institution, location, stop, hotspot, livingScene, moment360, positionalMedia, mediaItem };
constexpr auto enumNames(UsageType)
{
    return nameTable({"Root", "Institution", "Location", "Stop", "Hotspot", "LivingScene", "Moment360",
        "PositionalMedia", "MediaItem"});
}

} // namespace Kesto
