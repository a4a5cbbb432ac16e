#pragma once

#include "engine/ui/Image.h"

namespace Kesto {

/// A set of looks that is prepared once and given to a component later.
struct ComponentSettings {
    virtual ~ComponentSettings() = default;

    virtual void apply(Component&) const {}
};

struct GraphicSettings : ComponentSettings {
    /// Of the graphics, only an image takes a material.
    void apply(Component& component) const override
    {
        if (auto* image = dynamic_cast<Image*>(&component))
            image->material = material;
    }

    std::shared_ptr<Material> material;
};

using ImageSettings = GraphicSettings;

} // namespace Kesto
