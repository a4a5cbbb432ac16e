#include "engine/ui/Text.h"
#include "engine/RectTransform.h"
#include "engine/ports/Fonts.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

struct Texts : testing::Test, Harness {
    Text& label(std::string text, Vec2 size)
    {
        Text& label = root().addChild("Label").add<Text>(std::move(text), TextStyle{.size = 20, .lineHeight = 1.5f});
        label.node().rect().sizeDelta = size;
        // With the pivot at the top left, local x runs right from zero and y runs down into
        // negative values.
        label.node().rect().pivot = {0, 1};
        label.verticalAlignment = Text::VerticalAlignment::top;
        return label;
    }

    std::unique_ptr<ShapedText> shape(std::string_view text, TextBox box = {})
    {
        return engine.ports.fonts->shape(StyledText::plain(text), {.size = 20, .lineHeight = 1.5f}, box);
    }
};

TEST(StyledText, WhatIsNotAKnownTagIsText)
{
    // Each case gives markup, the text left over and the number of spans. Unclosed tags still make
    // a span, surplus closing tags vanish, and unknown tags or bad values stay as text.
    const std::tuple<std::string, std::string, std::size_t> cases[] = {
        {"<b>a</b><br><i>b", "a\nb", 2},
        {"<color=#01B4D5><link=\"x?a=1\">go</link></color>", "go", 2},
        {"<size=80%>a</size></link></color>", "a", 1},
        {"1 < 2 <p> <color=red> <size=nan> <b", "1 < 2 <p> <color=red> <size=nan> <b", 0},
        {"<<b>>", "<>", 1},
        {"<noparse><b></noparse>", "<b>", 0},
        {std::string("a\xFF\0b\xE2\x82", 6), "a\uFFFD\uFFFDb\uFFFD", 0},
    };
    for (const auto& [markup, text, spans] : cases) {
        const StyledText styled = StyledText::parse(markup, 15);
        EXPECT_EQ(styled.text, text);
        EXPECT_EQ(styled.spans.size(), spans) << markup;
    }
    // A million opening brackets must still give bounded text, fewer than four bytes over the
    // limit.
    EXPECT_LT(StyledText::parse(std::string(1 << 20, '<'), 15).text.size(), StyledText::longest + 4);
}

TEST_F(Texts, WrapsOrEndsInAnEllipsisButNeverLeavesItsBox)
{
    const std::string words = "The quick brown fox jumps over the lazy dog by the Supercalifragilistic library";
    EXPECT_GT(shape(words, {.width = 120})->size().y, 150);

    // Two lines fit into 70, as a third would need 90. One line stays even where the box is lower
    // than a line.
    const std::pair<TextBox, float> cases[] = {
        {{.width = 120, .height = 70}, 60},
        {{.width = 120, .height = 5}, 30},
        {{.width = 120, .wraps = false}, 30},
    };
    for (const auto& [box, height] : cases) {
        const Vec2 size = shape(words, box)->size();
        EXPECT_LE(size.x, 120.5f);
        EXPECT_NEAR(size.y, height, 0.5f);
    }

    // A box of exactly the preferred size must not wrap or shorten the text through rounding.
    const Vec2 natural = label(words, {}).preferredSize(unlimited);
    EXPECT_EQ(shape(words, {.width = natural.x, .height = natural.y})->size(), natural);
}

TEST_F(Texts, ScriptsAreShapedAndArabicRunsFromTheRight)
{
    // Letters that join take less room than the same letters kept apart.
    const std::pair<const char*, const char*> joining[] = {
        {"سلسل", "س\u200Cل\u200Cس\u200Cل"}, {"क्ष", "क्\u200Cष"}, {"ক্ষ", "ক্\u200Cষ"}};
    for (const auto& [joined, apart] : joining)
        EXPECT_LT(shape(joined)->size().x, shape(apart)->size().x * 0.9f) << joined;
    EXPECT_NEAR(shape("图书馆")->size().x, 60, 0.5f);
    // Real letters differ in width, whereas identical placeholder boxes would not.
    EXPECT_GT(shape("ШШ")->size().x, shape("ГГ")->size().x * 1.3f);

    const auto arabic = shape("مرحبا", {.width = 300});
    EXPECT_NEAR(arabic->caretAt(0).min.x, 300, 1);
    // Offsets count UTF-8 bytes: five Arabic letters of two bytes each end at 10, to the left of
    // the start.
    EXPECT_LT(arabic->caretAt(10).min.x, 280);
}

TEST_F(Texts, ALinkIsFoundUnderItsOwnWordsOnly)
{
    Text& text = label("See\n<link=\"https://a.example/?q=1\">the map</link> now", {300, 100});
    text.isRichText = true;

    // The second line spans y from -30 to -60, so -45 is its middle.
    EXPECT_EQ(text.linkAt({20, -45}), "https://a.example/?q=1");
    EXPECT_EQ(text.linkAt({20, -15}), std::nullopt);
    // Offsets count the text without its tags, so 14 lies within "now", on the link's line but
    // after the link.
    EXPECT_EQ(text.linkAt(text.caretAt(14).center()), std::nullopt);
    EXPECT_EQ(text.linkAt({20, -90}), std::nullopt);
    EXPECT_EQ(text.caretNear(text.caretAt(6).center()), 6u);
}

} // namespace
} // namespace Kesto::Testing
