#pragma once

#include <string>

namespace Kesto {

enum class FontWeight { regular = 400, medium = 500, semiBold = 600, bold = 700 };

/// `start` is the side on which a paragraph's script begins: the right for Arabic.
enum class TextAlignment { start, left, center, right };

struct TextStyle {
    /// The name of the font of pictograms.
    static constexpr const char* iconFont = "Icons";

    /// In the units of the text's rectangle.
    float size = 15;
    FontWeight weight = FontWeight::regular;
    /// From baseline to baseline, as a multiple of the size.
    float lineHeight = 1.3f;
    /// As a multiple of the size.
    float letterSpacing = 0;
    TextAlignment alignment = TextAlignment::start;
    /// `iconFont`, or the name of a language whose letter forms to prefer. Every script shows whatever this is.
    std::string font;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Kesto
