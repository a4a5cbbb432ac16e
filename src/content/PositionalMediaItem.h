#pragma once

#include "content/MediaItem.h"

#include <memory>
#include <span>
#include <vector>

namespace QKContent {

class PositionalMediaParent;
class Stop;

using Point3D = QKDataModel::Position;

/// A photo or a video on a plane in a panorama. With faded edges it is an action zone, and melts into the picture.
class PositionalMediaItem final : public ContentItem {
public:
    PositionalMediaItem(PositionalMediaParent&, const QKDataModel::Obj&);

    void setNeedsPreferredLoading(const TourPosition&) const override;
    std::string toString() const override;

    PositionalMediaParent& positionalMedia;
    /// Photo or Video.
    const MediaType mediaType;
    const bool fadeEdges;
    const bool autoplay;
    const bool customVideoUI;
    /// At least one point, and not always a plane's four corners.
    std::vector<Point3D> pointLocations;
    /// Never null.
    MediaItem* mainMediaItem = nullptr;
    /// The cover of a video, when it has one.
    MediaItem* coverMediaItem = nullptr;

private:
    void addPhoto(const QKDataModel::ObjMediaItem&);
    void addVideo(const QKDataModel::ObjMediaItem&);
};

/// The valid positional media of one stop, in the payload's order.
class PositionalMediaParent {
public:
    explicit PositionalMediaParent(Stop& stop)
        : stop(stop)
    {
    }

    void add(std::span<const QKDataModel::Obj>);
    void setNeedsPreferredLoading(const TourPosition&) const;

    Stop& stop;
    std::vector<std::unique_ptr<PositionalMediaItem>> items;
    std::vector<PositionalMediaItem*> actionZones;
    /// The items that are no action zones.
    std::vector<PositionalMediaItem*> positionalMedia;
};

} // namespace QKContent
