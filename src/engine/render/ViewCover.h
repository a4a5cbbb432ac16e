#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kesto {

/// A colour over the whole 3D view, in both eyes, under the reticle and the screen's canvases.
class ViewCover final : public Component {
public:
    Color color = Color::black();

private:
    void draw(DrawList&) override;
};

} // namespace Kesto
