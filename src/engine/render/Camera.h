#pragma once

#include "engine/Component.h"
#include "engine/render/Viewpoint.h"

namespace Kesto {

/// Looks along its node's z axis. The one that became live last is the main camera; with none, the world is seen from
/// the origin. In stereo the conversions are those of an eye between the two, with one eye's aspect ratio.
class Camera final : public Component {
public:
    /// Null while the camera that became live last is not live, even if an earlier one still is.
    static Camera* main();

    float fieldOfView = 60; ///< vertical, degrees
    bool isStereo = false; ///< two eye views side by side
    float eyeSeparation = 0.064f; ///< world units
    bool blursBackground = false; ///< the blur shows only through quads that show the blurred backdrop

    Viewpoint viewpoint() const;

    /// (0, 0) is the bottom left of the view and (1, 1) its top right; z is the distance ahead, negative behind.
    Vec3 worldToViewport(Vec3 worldPoint) const;
    Vec3 viewportToWorld(Vec3 viewportPoint) const;
    Vec3 worldToScreen(Vec3 worldPoint) const;
    Vec2 screenToViewport(Vec2 screenPoint) const;

    Ray viewportRay(Vec2 viewportPoint) const;
    Ray screenRay(Vec2 screenPoint) const { return viewportRay(screenToViewport(screenPoint)); }

private:
    void onEnable() override;
};

} // namespace Kesto
