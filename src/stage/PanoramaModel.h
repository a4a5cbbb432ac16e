#pragma once

#include "content/Stop.h"
#include "presentation/Model.h"

namespace Kesto::MVC {

struct PanoramaModel : Model {
    explicit PanoramaModel(QKContent::Stop&);

    const std::string& title() const { return stop.textContent.title; }
    /// Takes the description that the visitor is to read after choosing `language`: for Chinese or Mandarin, the
    /// Mandarin text comes first.
    void changeDescriptionTo(LanguageName);

    bool isVideo() const { return stop.mainMedia->type == QKContent::MediaType::video; }
    /// What the sphere shows while no video plays; a video stop may have none.
    std::shared_ptr<AssetIdentifier> panoramaAsset() const;
    /// The narration, if there is one. Mandarin and Chinese stand in for each other.
    const QKContent::MediaItem* getStopAudio(LanguageName) const;

    QKContent::Stop& stop;
    /// At first in the language in force as the location is entered, else in English, the Chinese text coming first
    /// for Chinese or Mandarin; then as `changeDescriptionTo` chose it.
    std::string description;
    /// The one `description` was chosen for.
    LanguageName descriptionLanguage;
};

} // namespace Kesto::MVC
