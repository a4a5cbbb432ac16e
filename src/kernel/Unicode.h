#pragma once

#include <string>
#include <string_view>

namespace Kesto::Helpers {

/// Whether UTF-8 can hold the value: it is neither a surrogate nor beyond the last plane.
bool isScalarValue(char32_t codePoint);

void appendUtf8(std::string& text, char32_t codePoint);

/// A byte that starts no well-formed sequence becomes U+FFFD.
std::u32string toCodePoints(std::string_view utf8);

/// One character for one in every script, whatever the user's locale.
std::string toUpperCase(std::string_view utf8);

/// The first character in upper case, the rest as it is.
std::string capitalize(std::string_view utf8);

} // namespace Kesto::Helpers
