/*
 * Encodes and decodes UTF-8 one code point at a time. validUtf8 passes a text through
 * takeCodePoint and appendUtf8, so what was malformed is written anew as U+FFFD. Each
 * takeCodePoint removes at least one byte, which is what ends that loop.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace Kesto {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

int encodedLength(char32_t codePoint)
{
    return 1 + (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
}

} // namespace

bool isScalarValue(char32_t codePoint)
{
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

void appendUtf8(std::string& text, char32_t codePoint)
{
    constexpr char32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = encodedLength(codePoint) - 1;
    // U+20AC has two following bytes: 0xE0 | 0x2 gives E2, then come 82 and AC.
    text += static_cast<char>(leadMarks[following] | codePoint >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

char32_t takeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte, which cannot begin a character.
    if (length == 1 || length > 4)
        return replacementCharacter;

    char32_t codePoint = lead & (0x7Fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in `text`, so E2 41 gives U+FFFD and then "A".
        if (text.empty() || !isContinuationByte(text.front()))
            return replacementCharacter;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    return isScalarValue(codePoint) && encodedLength(codePoint) == length ? codePoint : replacementCharacter;
}

std::string validUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = takeCodePoint(text);
        appendUtf8(valid, codePoint == 0 ? replacementCharacter : codePoint);
    }
    return valid;
}

} // namespace Kesto
