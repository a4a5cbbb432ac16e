#pragma once

#include "engine/render/Texture.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextStyle.h"

#include <optional>

namespace Kesto {

/// The room that a text is given.
struct TextBox {
    /// None: every line is as long as it likes.
    std::optional<float> width;
    /// Lines that would end below this are left out, after an ellipsis; the first line always shows.
    std::optional<float> height;
    /// Otherwise a line that is too long ends in an ellipsis.
    bool wraps = true;

    bool operator==(const TextBox&) const = default;
};

/// Text laid out in lines. Its coordinates are in the style's units, from the box's top left with y downwards.
class ShapedText {
public:
    virtual ~ShapedText() = default;

    /// Of the lines, not of the box.
    virtual Vec2 size() const = 0;
    /// All that `paint` would touch.
    virtual Rect inkBounds() const = 0;

    /// The byte of the character under `point`, if there is one.
    virtual std::optional<std::size_t> characterAt(Vec2 point) const = 0;
    /// The place between two characters that is nearest to `point`, and the caret's line at such a place.
    virtual std::size_t caretNear(Vec2 point) const = 0;
    virtual Rect caretAt(std::size_t byte) const = 0;

    /// Paints the pixels of `area`, which is in units times `pixelsPerUnit`: with a base colour for the text that no
    /// span colours, or as coverage alone without one.
    virtual Pixels paint(Rect area, float pixelsPerUnit, std::optional<Color> baseColor) const = 0;
};

/// Shapes text in any script, with bidirectional ordering and line breaking. Main thread.
class Fonts {
public:
    virtual ~Fonts() = default;

    /// The result must not outlive this object.
    virtual std::unique_ptr<ShapedText> shape(const StyledText&, const TextStyle&, const TextBox&) = 0;
};

} // namespace Kesto
