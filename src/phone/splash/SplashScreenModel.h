#pragma once

#include "presentation/Model.h"

#include <string>

namespace QKContent {
class InstitutionItem;
class MediaItem;
} // namespace QKContent

namespace Kesto::MVC {

/// The maker's logo, or the cover of the institution that is being opened.
enum class SplashScreenType { pellmark, coverImage };

struct SplashScreenModel : Model {
    /// The item is for the cover look; it must outlive the splash.
    explicit SplashScreenModel(SplashScreenType, const QKContent::InstitutionItem* = nullptr, bool isImmediate = false);

    SplashScreenType splashScreenType;
    bool isImmediate;
    std::string versionString;
    /// May be null, and may lack either quality.
    const QKContent::MediaItem* coverImage = nullptr;
    std::string institutionTitle;
};

} // namespace Kesto::MVC
