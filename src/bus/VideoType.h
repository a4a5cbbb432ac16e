#pragma once

#include "kernel/EnumNames.h"

namespace Kesto::MVC {

/// The role that a video plays in a stop.
enum class VideoType { undefined, intro, livingScene, panoMoment, positionalMedia, hotspot, triggerPreview, scene };
constexpr auto enumNames(VideoType)
{
    return nameTable(
        {"Undefined", "Intro", "LivingScene", "PanoMoment", "PositionalMedia", "Hotspot", "TriggerPreview", "Scene"});
}

} // namespace Kesto::MVC
