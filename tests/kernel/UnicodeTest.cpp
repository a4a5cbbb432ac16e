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
    for (const char* text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"})
        EXPECT_TRUE(toCodePoints(std::string(text) + "z") == U"\uFFFDz");
}
