#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kesto {

/// Valid UTF-8 with styles and links over ranges of its bytes.
struct StyledText {
    struct Span {
        enum class Kind { bold, italic, underline, color, size, link };

        Kind kind;
        std::size_t begin = 0;
        std::size_t end = 0;
        Color color;
        /// Of the font's size.
        float scale = 1;
        std::string target;
    };

    /// Longer text is cut off with an ellipsis, since shaping it would hold up the frame.
    static constexpr std::size_t longest = 32768;

    static StyledText plain(std::string_view);

    /// Understands `<b>`, `<i>`, `<u>`, `<color=#rrggbb>` (or with alpha), `<size=12>` or `<size=80%>`,
    /// `<link="target">`, `<noparse>` with their closing tags, and `<br>`. Anything else is text; a tag left open runs
    /// to the end, and a closing tag with nothing to close is dropped.
    static StyledText parse(std::string_view markup, float fontSize);

    bool has(Span::Kind) const;

    std::string text;
    /// In the order they open, so that an inner span follows the one it overrides.
    std::vector<Span> spans;
};

} // namespace Kesto
