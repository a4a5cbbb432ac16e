#pragma once

#include "content/Stop.h"
#include "presentation/Model.h"

namespace Kesto::MVC {

struct PanoramaModel : Model {
    explicit PanoramaModel(QKContent::Stop&);

    const std::string& title() const { return stop.textContent.title; }
    /// In the current language, else in English; for Chinese or Mandarin, the Chinese text comes first.
    const std::string& description() const;
    /// After the visitor has chosen `language`; for Chinese or Mandarin, the Mandarin text comes first.
    const std::string& descriptionAfterChangeTo(LanguageName) const;

    bool isVideo() const { return stop.mainMedia->type == QKContent::MediaType::video; }
    /// What the sphere shows while no video plays; a video stop may have none.
    std::shared_ptr<AssetIdentifier> panoramaAsset() const;
    /// The narration, if there is one. Mandarin and Chinese stand in for each other.
    const QKContent::MediaItem* getStopAudio(LanguageName) const;

    QKContent::Stop& stop;
};

} // namespace Kesto::MVC
