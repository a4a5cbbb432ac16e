#include "stage/PanoramaModel.h"

#include "core/Core.h"
#include "kernel/KestoException.h"

namespace Kesto::MVC {

PanoramaModel::PanoramaModel(QKContent::Stop& stop)
    : stop(stop)
{
}

const std::string& PanoramaModel::description() const
{
    return stop.textContent.getDescription(core().globalState.languageType);
}

const std::string& PanoramaModel::descriptionAfterChangeTo(LanguageName language) const
{
    const QKContent::TextContent& text = stop.textContent;
    const std::string& mandarin = text.descriptionIn(LanguageName::mandarin);
    if ((language == LanguageName::chinese || language == LanguageName::mandarin) && !mandarin.empty())
        return mandarin;
    return text.getDescription(language);
}

std::shared_ptr<AssetIdentifier> PanoramaModel::panoramaAsset() const
{
    if (isVideo())
        return bestAssetOf(stop.associatedPano);
    if (stop.mainMedia->type != QKContent::MediaType::panorama)
        throw KestoException("Not implemented: a stop whose main medium is {0}", stop.mainMedia->type);
    return bestAssetOf(stop.mainMedia);
}

const QKContent::MediaItem* PanoramaModel::getStopAudio(LanguageName language) const
{
    const auto find = [this](LanguageName spoken) {
        const auto found = stop.mainAudioItems.find(spoken);
        return found == stop.mainAudioItems.end() ? nullptr : found->second;
    };
    if (const auto* item = find(language))
        return item;
    if (language == LanguageName::mandarin)
        return find(LanguageName::chinese);
    return language == LanguageName::chinese ? find(LanguageName::mandarin) : nullptr;
}

} // namespace Kesto::MVC
