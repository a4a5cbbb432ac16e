/*
 * Gives the analytics property keys as two enums, each with a table of the texts they stand for.
 * Being separate types, they keep a key of one set from being passed where the other is expected,
 * although some names, such as viewMode and platform, occur in both.
 */
#pragma once

#include "kernel/EnumNames.h"

namespace Kesto::Analytics {

/// The keys of a record's own properties.
enum class PName {
    undefined,
    navigationMode,
    navigationValue,
    videoSound,
    uiType,
    viewMode,
    status,
    label,
    activationIndex,
    url,
    contentDuration,
    contentPlayed,
    contentType,
    contentPercent,
    wasPrompted,
    id,
    institutionName,
    institutionId,
    locationName,
    locationId,
    sceneName,
    sceneId,
    selectedScene,
    platform,
    hotspotType,
    language,
    elementType,
    initiatedBy
};
constexpr auto enumNames(PName)
{
    // The texts are matched by position, so a key inserted into the enum needs its text at the
    // same place here. viewMode is 5 and takes the sixth text.
    return nameTable({"undefined", "navigationMode", "navigationValue", "videoSound", "uiType", "viewMode", "status",
        "label", "activationIndex", "url", "contentDuration", "contentPlayed", "contentType", "contentPercent",
        "wasPrompted", "id", "institutionName", "institutionId", "locationName", "locationId", "sceneName", "sceneId",
        "selectedScene", "platform", "hotspotType", "language", "elementType", "initiatedBy"});
}

/// The keys of the properties that every record carries.
enum class GName {
    undefined,
    applicationType,
    engineTarget,
    os,
    platform,
    deviceQuality,
    deployment,
    contentCached,
    viewMode,
    inputType,
    institutionId,
    institutionType,
    locationId,
    stopId,
    sceneName,
    kestoVersion,
    languageName,
    hasRegistered
};
constexpr auto enumNames(GName)
{
    // This order is independent of the one in PName: viewMode is 8 here and 5 there, so a number
    // from one enum means another key in the other.
    return nameTable({"undefined", "applicationType", "engineTarget", "os", "platform", "deviceQuality", "deployment",
        "contentCached", "viewMode", "inputType", "institutionId", "institutionType", "locationId", "stopId",
        "sceneName", "kestoVersion", "languageName", "hasRegistered"});
}

} // namespace Kesto::Analytics
