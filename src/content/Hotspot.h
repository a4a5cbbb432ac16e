#pragma once

#include "content/MediaItem.h"

#include <memory>
#include <span>
#include <vector>

namespace QKContent {

class HotspotParent;
class Stop;

/// One point of a hotspot's outline on the sphere.
struct Coordinate2D {
    float x = 0;
    float y = 0;
    int order = 0;

    std::string toString() const;
};

/// An icon in a panorama that opens text or media; with a 360-degree video, a 360 moment.
class Hotspot final : public ContentItem {
public:
    Hotspot(HotspotParent&, const QKDataModel::Hotspot&);

    void setNeedsPreferredLoading(const TourPosition&) const override;
    std::string toString() const override;

    HotspotParent& hotspots;
    /// Empty for a hotspot of text alone.
    std::vector<MediaItem*> mediaItems;
    std::vector<Coordinate2D> coordinates;
    MediaItem* audio = nullptr;
    /// What the last video record says, whether or not its video could be had.
    bool is360Video = false;
    bool isFlatVideo = false;
    /// The preview panorama of a 360 moment and the cover of a flat video; null when the record has no picture.
    MediaItem* triggerCoverItem = nullptr;
    MediaItem* hotspotVideoCoverItem = nullptr;

private:
    void addMedia(const QKDataModel::Hotspot&);
    void addCover(const QKDataModel::HotspotMediaItem&);
};

/// The valid hotspots of one stop, in the payload's order.
class HotspotParent {
public:
    explicit HotspotParent(Stop& stop)
        : stop(stop)
    {
    }

    void add(std::span<const QKDataModel::Hotspot>);
    bool validate() const { return !items.empty(); }
    void setNeedsPreferredLoading(const TourPosition&) const;

    Stop& stop;
    std::vector<Hotspot*> hotspots;
    std::vector<Hotspot*> moments360;

private:
    std::vector<std::unique_ptr<Hotspot>> items;
};

} // namespace QKContent
