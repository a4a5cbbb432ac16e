/*
 * Names the kinds of interactive element; names pair by position, so both lists must keep one
 * order.
 */
#pragma once

#include "kernel/EnumNames.h"

namespace Kesto::MVC {

enum class InteractiveElementType { undefined, positionalMedia, actionZone, hotspot, moment360 };
constexpr auto enumNames(InteractiveElementType)
{
    return nameTable({"Undefined", "PositionalMedia", "ActionZone", "Hotspot", "Moment360"});
}

} // namespace Kesto::MVC
