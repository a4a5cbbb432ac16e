#pragma once

#include "engine/ports/Fonts.h"

namespace Kesto {

/// A shaped text as textures at one resolution, in strips that are painted when first asked for, so that a long text
/// costs only what has been scrolled to.
class TextPicture {
public:
    struct Strip {
        /// In the shaped text's coordinates; the same for the ink and its halo.
        Rect area;
        /// The part of the textures that lies in `area`.
        Rect uv;
        std::shared_ptr<Texture> ink;
        std::shared_ptr<Texture> halo;
    };

    struct Look {
        float pixelsPerUnit = 0;
        /// None paints coverage alone, to be tinted when drawn.
        std::optional<Color> baseColor;
        /// In units; 0 for no halo.
        float haloRadius = 0;

        bool operator==(const Look&) const = default;
    };

    TextPicture(const ShapedText&, const Look&);

    const Look look;

    /// Calls `show` with each strip that reaches between the two heights.
    template<typename Show>
    void forEachStrip(float top, float bottom, Show show)
    {
        for (Strip& strip : strips) {
            if (strip.area.max.y < top || strip.area.min.y > bottom)
                continue;
            if (!strip.ink)
                paint(strip);
            show(strip);
        }
    }

private:
    void paint(Strip&) const;

    const ShapedText& shaped;
    /// Less than asked for where a strip would be too wide for a texture.
    float pixelsPerUnit;
    int haloPixels;
    std::vector<Strip> strips;
};

} // namespace Kesto
