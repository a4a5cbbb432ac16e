#pragma once

namespace Kesto {

class DrawList;

/// Turns draw lists into pictures on the screen. Main thread only.
class Graphics {
public:
    /// The longest side of a texture that every device takes; larger pictures are scaled down as they are decoded.
    static constexpr int maxTextureSize = 8192;

    virtual ~Graphics() = default;

    /// Shows the list until the next call, and keeps nothing that the list borrows.
    virtual void draw(const DrawList&) = 0;
};

} // namespace Kesto
