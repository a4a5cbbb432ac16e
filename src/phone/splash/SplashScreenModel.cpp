/*
 * Copies the version and the institution's title for the splash, while the cover remains a pointer
 * to an object that the item holds.
 */
#include "phone/splash/SplashScreenModel.h"

#include "content/SearchContent.h"
#include "core/Core.h"

namespace Kesto::MVC {

SplashScreenModel::SplashScreenModel(SplashScreenType type, const QKContent::InstitutionItem* item, bool isImmediate)
    : splashScreenType(type)
    , isImmediate(isImmediate)
    , versionString(core().config.deployment.kestoVersion)
{
    if (item) {
        coverImage = item->coverImage.get();
        institutionTitle = item->title;
    }
}

} // namespace Kesto::MVC
