/*
 * Two enums for what happened and to which control, with tables that list the names in the order
 * of the enumerators. A new enumerator needs its name at the same place in its table.
 */
#pragma once

#include "kernel/EnumNames.h"

namespace Kesto::Notify {

/// What happened to an element or a control. The names here and below are joined into the names of events.
enum class TrackedState {
    undefined,
    inScene,
    panned,
    hoverState,
    opened,
    exited,
    autoStarted,
    started,
    paused,
    completed,
    inView,
    listViewed,
    // The small "to" recurs in `EventName::elementCounterTaptoViewElement`, which is joined from
    // this name, so a new spelling here would have to be made there too.
    taptoViewElement,
    tapped,
    mute,
    unmute,
    selected,
    scrolled,
    closed,
    viewed
};
constexpr auto enumNames(TrackedState)
{
    return nameTable({"Undefined", "InScene", "Panned", "HoverState", "Opened", "Exited", "AutoStarted", "Started",
        "Paused", "Completed", "InView", "ListViewed", "TaptoViewElement", "Tapped", "Mute", "Unmute", "Selected",
        "Scrolled", "Closed", "Viewed"});
}

enum class TrackUIType {
    undefined,
    soundButton,
    infoIcon,
    language,
    description,
    sceneName,
    sceneList,
    nextButton,
    backButton,
    locationList,
    elementCounter
};
constexpr auto enumNames(TrackUIType)
{
    return nameTable({"Undefined", "SoundButton", "InfoIcon", "Language", "Description", "SceneName", "SceneList",
        "NextButton", "BackButton", "LocationList", "ElementCounter"});
}

} // namespace Kesto::Notify
