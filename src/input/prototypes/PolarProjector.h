#pragma once

#include "engine/Component.h"
#include "engine/Resources.h"

namespace Kesto {

/// A tool that keeps a cursor at spherical coordinates about its node. It is in no scene.
class PolarProjector final : public Component {
public:
    explicit PolarProjector(Resources::Template cursorTemplate)
        : cursorTemplate(std::move(cursorTemplate))
    {
    }

    float radius = 0;
    /// Radians, from the x axis towards z.
    float azimuth = 90;
    /// Radians.
    float elevation = 0;

private:
    void start() override;
    void update() override;

    Resources::Template cursorTemplate;
    Node* cursor = nullptr;
};

} // namespace Kesto
