/*
 * Defines the states that the app's parts share, each with a table of names in the order of its
 * enumerators. The tables are overloads of one constexpr function, told apart by the parameter's
 * type alone, so generic code can find the names of any of these enums. An enumerator added to one
 * needs its text at the same place in the table.
 */
#pragma once

#include "engine/ports/ScreenOrientation.h"
#include "kernel/EnumNames.h"

namespace Kesto {

enum class NetworkStatus { undefined, online, cellular, offline };
constexpr auto enumNames(NetworkStatus)
{
    return nameTable({"Undefined", "Online", "Cellular", "Offline"});
}

/// Over any kind of network.
constexpr bool isConnected(NetworkStatus status)
{
    // An undefined status counts as not connected, just as offline does.
    return status == NetworkStatus::online || status == NetworkStatus::cellular;
}

enum class ApplicationRunState { undefined, foreground, paused, background };
constexpr auto enumNames(ApplicationRunState)
{
    return nameTable({"Undefined", "Foreground", "Paused", "Background"});
}

/// The phase of start-up that the splash screen shows.
enum class AppState {
    undefined,
    starting,
    networkRequired,
    updatingContent,
    sizingMedia,
    loadingEssentialAssets,
    launching
};
constexpr auto enumNames(AppState)
{
    return nameTable({"Undefined", "Starting", "NetworkRequired", "UpdatingContent", "SizingMedia",
        "LoadingEssentialAssets", "Launching"});
}

enum class ViewMode { undefined, phone, vr };
constexpr auto enumNames(ViewMode)
{
    return nameTable({"Undefined", "Phone", "VR"});
}

enum class InputType { undefined, gaze, touch, daydream, gearVR };
constexpr auto enumNames(InputType)
{
    return nameTable({"Undefined", "Gaze", "Touch", "Daydream", "GearVR"});
}

enum class LookPitchState { undefined, up, ahead, down };
constexpr auto enumNames(LookPitchState)
{
    return nameTable({"Undefined", "Up", "Ahead", "Down"});
}

/// How the interface is laid out.
enum class Orientation { transition, portrait, landscapeLeft, landscapeRight, portraitUpsideDown, faceUp, faceDown };
constexpr auto enumNames(Orientation)
{
    // The order differs from that of ScreenOrientation below: PortraitUpsideDown is fifth here and
    // third there. Convert between the two case by case, not by number.
    return nameTable(
        {"Transition", "Portrait", "LandscapeLeft", "LandscapeRight", "PortraitUpsideDown", "FaceUp", "FaceDown"});
}

// The enum itself belongs to the engine's port, so a change to its order there must be repeated
// here.
constexpr auto enumNames(ScreenOrientation)
{
    return nameTable({"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation"});
}

} // namespace Kesto
