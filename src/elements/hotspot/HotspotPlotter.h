#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <array>
#include <string>
#include <vector>

namespace Kesto {

class LineRenderer;

/// In radians, as the content gives a hotspot's points.
struct HotspotPoint {
    float azimuth = 0;
    float elevation = 0;
};

/// One edge of an outline, cut into steps. An edge that is cut leaves out its end, where the next edge begins.
struct HotspotLine {
    HotspotLine(HotspotPoint start, HotspotPoint end, float maxDistance);

    /// x is the azimuth and y the elevation.
    std::vector<Vec2> points;
};

/// A tool for checking a hotspot's region by eye; no scene of the app holds one. Fill it in before its first frame:
/// it then outlines the region, and gives its node's mesh renderer and mesh collider a plane over the bounding box.
class HotspotPlotter final : public Component {
public:
    /// The resource path of the marker that is put on each point of the outline.
    std::string cursorTemplate;
    /// Of the sphere that the outline lies on; the hotspots lie on the one of 4.
    float radius = 4;
    std::vector<HotspotPoint> points;
    /// In radians: no step along an edge of the outline is longer. At 0 the edges are not cut.
    float maxDistanceBetweenPoints = 0.1f;
    Handle<LineRenderer> outlineRenderer;
    Handle<LineRenderer> boundingBoxRenderer;

private:
    using Corners = std::array<Vec3, 4>;

    void start() override;

    void plotOutline();
    Corners boundingBox() const;
    void buildPlane(const Corners&);
};

} // namespace Kesto
