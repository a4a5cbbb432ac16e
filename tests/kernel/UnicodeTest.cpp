/*
 * Checks case conversion, the decoding of damaged UTF-8 and the shortening of long texts.
 */
#include "kernel/Unicode.h"

#include <gtest/gtest.h>

using namespace Kesto::Helpers;

TEST(Unicode, UpperCasesEveryScript)
{
    EXPECT_EQ(toUpperCase("école москва 北京 😀"), "ÉCOLE МОСКВА 北京 😀");
    EXPECT_EQ(capitalize("école normale"), "École normale");
    EXPECT_EQ(capitalize(""), "");
}

TEST(Unicode, ReplacesMalformedSequences)
{
    // Each damaged sequence, whatever its length, becomes one replacement character, and the "z"
    // after it survives.
    for (const char* text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"})
        EXPECT_TRUE(toCodePoints(std::string(text) + "z") == U"\uFFFDz");
}

TEST(Unicode, AnExcerptEndsBetweenCharactersAndSaysWhatWasCut)
{
    EXPECT_EQ(excerpt("short \xFF", 10), "short \uFFFD");
    // A limit of 3 bytes would split the two-byte é, so the cut moves back to 2.
    EXPECT_EQ(excerpt("ab\u00E9cd", 3), "ab\u2026 (6 bytes)");
    EXPECT_EQ(excerpt(std::string(1500, 'x'), 1024), std::string(1024, 'x') + "\u2026 (1,500 bytes)");
    // Each zero byte becomes a three-byte replacement, so two fit into 7 bytes, while the length
    // given is that of the input.
    EXPECT_EQ(excerpt(std::string(8, '\0'), 7), "\uFFFD\uFFFD\u2026 (8 bytes)") << "no longer for what it replaced";
}
