#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawOrder.h"

#include <vector>

namespace Kesto {

/// A line through points in its node's space, turned to face the viewer, with round joints and ends.
class LineRenderer final : public Component {
public:
    std::vector<Vec3> points;
    float width = 0.05f; ///< world units
    Color color;
    DrawOrder order;

private:
    void draw(DrawList&) override;
};

} // namespace Kesto
