/*
 * Picks a stop's text, panorama and narration for a language, with a second choice where the first
 * is missing. The stop is kept by reference and must outlive the model. The description is a copy,
 * replaced together with the language it was chosen for.
 */
#include "stage/PanoramaModel.h"

#include "core/Core.h"
#include "kernel/KestoException.h"

namespace Kesto::MVC {

PanoramaModel::PanoramaModel(QKContent::Stop& stop)
    : stop(stop)
    , description(stop.textContent.getDescription(core().globalState.languageType))
    , descriptionLanguage(core().globalState.languageType)
{
}

void PanoramaModel::changeDescriptionTo(LanguageName language)
{
    const QKContent::TextContent& text = stop.textContent;
    const std::string& mandarin = text.descriptionIn(LanguageName::mandarin);
    const bool isChinese = language == LanguageName::chinese || language == LanguageName::mandarin;
    description = isChinese && !mandarin.empty() ? mandarin : text.getDescription(language);
    // This records the language asked for, even if the text is in another, so the controller does
    // not choose again for the same language.
    descriptionLanguage = language;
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
    // Chinese and Mandarin each try the other, once. English without an item of its own gives
    // null.
    if (language == LanguageName::mandarin)
        return find(LanguageName::chinese);
    return language == LanguageName::chinese ? find(LanguageName::mandarin) : nullptr;
}

} // namespace Kesto::MVC
