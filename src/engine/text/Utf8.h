#pragma once

#include <string>
#include <string_view>

namespace Kesto {

/// Whether UTF-8 can hold the value: it is neither a surrogate nor beyond the last plane.
bool isScalarValue(char32_t codePoint);

/// Whether the byte carries on a character rather than beginning one.
constexpr bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void appendUtf8(std::string& text, char32_t codePoint);

/// Takes the first character off `text`, which is not empty. A byte that starts no well-formed sequence gives U+FFFD.
char32_t takeCodePoint(std::string_view& text);

/// `text` with U+FFFD in place of whatever is malformed, and of every NUL.
std::string validUtf8(std::string_view text);

} // namespace Kesto
