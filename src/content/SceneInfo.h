#pragma once

#include "content/Stop.h"

#include <string>
#include <vector>

namespace Kesto::MVC {

/// What the screens and the analytics want to know about one stop of the location that is being toured.
class SceneInfo {
public:
    using Hotspots = std::vector<QKContent::Hotspot*>;
    using PositionalMedia = std::vector<QKContent::PositionalMediaItem*>;

    SceneInfo(QKContent::Stop&, int index, int totalScenes, std::string title, std::string_view htmlDescription,
        bool willPlayIntroVideo);

    /// Rich text.
    const std::string& description() const { return richDescription; }
    void setDescription(std::string_view html);

    const Hotspots& hotspots() const { return stop.hotspotParent.hotspots; }
    const Hotspots& moments360() const { return stop.hotspotParent.moments360; }
    const PositionalMedia& positionalMedia() const { return stop.positionalMediaParent.positionalMedia; }
    const PositionalMedia& actionZones() const { return stop.positionalMediaParent.actionZones; }

    Hotspots visitedHotspots() const;
    Hotspots visitedMoments360() const;
    PositionalMedia visitedPositionalMedia() const;
    PositionalMedia visitedActionZones() const;

    /// Leaves out positional photos, as there is nothing to do with them.
    int interactiveElementsCount() const;
    int visitedInteractiveElementsCount() const;

    bool hasPrevious() const { return index > 0; }
    bool hasNext() const { return index < totalScenes - 1; }

    QKContent::Stop& stop;
    int index;
    int totalScenes;
    std::string title;
    bool willPlayIntroVideo;

private:
    std::string richDescription;
};

} // namespace Kesto::MVC
