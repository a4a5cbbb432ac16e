#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>
#include <string>

namespace Kesto {

/// A label in any script, sharp at any size. It is shaped and painted again only when something about it changes;
/// fading, tinting and moving it cost nothing.
class Text : public Graphic {
public:
    enum class VerticalAlignment : std::uint8_t { top, middle, bottom };
    enum class Overflow : std::uint8_t {
        /// Wraps; what is too tall for the rectangle ends in an ellipsis.
        wrapThenEllipsis,
        /// Wraps and shows every line: for a text whose rectangle follows its height, as in a scroll view.
        wrap,
        /// Never wraps; a line too long ends in an ellipsis.
        ellipsis,
        /// Every line is as long as it is, aligned as a block: for icons, and for a field that scrolls sideways.
        spill,
    };

    /// It catches no pointers until `raycastTarget` is set.
    explicit Text(std::string text = {}, TextStyle = {});
    ~Text() override;

    /// Any bytes will do: what is not valid UTF-8 or well-formed markup shows as text.
    std::string text;
    TextStyle style;
    /// Whether `text` holds the tags of `StyledText::parse`. Leave it off for titles and other plain text.
    bool isRichText = false;
    VerticalAlignment verticalAlignment = VerticalAlignment::middle;
    Overflow overflow = Overflow::wrapThenEllipsis;
    /// The strength of a soft dark halo that keeps the text readable over a photo; 0 for none.
    float shadow = 0;

    Vec2 preferredSize(float width) const override;

    // Points and rectangles are in the node's own space.
    /// The target of the link at `point`.
    std::optional<std::string> linkAt(Vec2 point) const;
    /// The byte offset in the shown text of the place between two characters that is nearest to `point`.
    std::size_t caretNear(Vec2 point) const;
    /// A line of no width.
    Rect caretAt(std::size_t byte) const;

    void paint(const Painter&) override;

private:
    struct Shaping;
    struct Cache;

    const Shaping& shapedForRect() const;
    /// Of the shaped text's own coordinates.
    Vec2 origin(const Shaping&) const;
    Rect unmaskedArea() const;

    std::unique_ptr<Cache> cache;
};

} // namespace Kesto
