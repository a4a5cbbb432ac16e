#pragma once

#include "kernel/EnumNames.h"

namespace Kesto::MVC {

/// The kinds of screen and panel that the UI registries open and close.
enum class UIType {
    undefined,
    splash,
    institutionBrowser,
    main,
    options,
    web2DOverlay,
    videoPlayer,
    hotspot,
    popupDialogue,
    positionalMedia,
    experienceNavigation,
    sceneDetail,
    mediaViewer,
    sceneNavigation,
    interactionsViewer,
    socialShare,
    actNow
};
constexpr auto enumNames(UIType)
{
    return nameTable({"Undefined", "Splash", "InstitutionBrowser", "Main", "Options", "Web2DOverlay", "VideoPlayer",
        "Hotspot", "PopupDialogue", "PositionalMedia", "ExperienceNavigation", "SceneDetail", "MediaViewer",
        "SceneNavigation", "InteractionsViewer", "SocialShare", "ActNow"});
}

} // namespace Kesto::MVC
