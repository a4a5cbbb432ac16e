#pragma once

#include <string>
#include <string_view>

namespace Kesto::Helpers {

/// Turns an HTML fragment into rich text: links become coloured link tags, every other tag is removed and
/// character references are decoded. Takes time in proportion to the text, whatever it holds.
std::string toHTMLStripped(std::string_view html, std::string_view linkColor);

/// Decodes named and numeric character references, once; anything else after an "&" stays as it is.
std::string decodeHtmlChars(std::string_view text);

} // namespace Kesto::Helpers
