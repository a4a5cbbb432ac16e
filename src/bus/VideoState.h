/*
 * The states of a video, with their names in enumerator order, so both lists must change together.
 */
#pragma once

#include "kernel/EnumNames.h"

namespace Kesto::Notify {

enum class VideoState { undefined, buffering, ready, playing, paused, completed, canceled, errored };
constexpr auto enumNames(VideoState)
{
    return nameTable({"Undefined", "Buffering", "Ready", "Playing", "Paused", "Completed", "Canceled", "Errored"});
}

} // namespace Kesto::Notify
