/*
 * Checks the conversion of HTML to rich text: tags vanish, links become coloured link tags, and
 * character references are decoded. Small cases go through expectConversions, which passes the
 * same link colour each time. The last test feeds in very long texts and compares them directly.
 */
#include "kernel/HtmlText.h"

#include <gtest/gtest.h>

using namespace Kesto::Helpers;

namespace {

using Conversions = std::initializer_list<std::pair<const char*, const char*>>;

void expectConversions(Conversions conversions)
{
    for (const auto& [html, richText] : conversions)
        EXPECT_EQ(toHTMLStripped(html, "#01B4D5"), richText) << html;
}

// A count of zero or less gives an empty text.
std::string repeated(std::string_view text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace

TEST(HtmlText, RemovesTagsThatLieOnOneLine)
{
    // A tag broken by a line end stays as it is, and so does a "<" that nothing closes. The tag
    // abbr begins with an "a" but is no link, so it vanishes like other tags.
    expectConversions({
        {"", ""},
        {"<p>Hello <b>there</b></p>", "Hello there"},
        {"<p\nclass=x>a<br>b", "<p\nclass=x>ab"},
        {"1 < 2", "1 < 2"},
        {"<A HREF=\"x\">Map</A><abbr href=\"x\"></abbr>", "Map"},
    });
}

TEST(HtmlText, TurnsLinksIntoColouredLinkTagsWithTheirWholeAddress)
{
    // Quotes and angle brackets in an address become %22, %3C and %3E, so they cannot end the link
    // tag early. Mismatched quotes give a link without an address. When another attribute comes
    // before href, the opening tag is dropped, yet the closing one is still converted.
    expectConversions({
        {R"(<a href="stops/12">Map</a>)", R"(<color=#01B4D5><link="stops/12">Map</link></color>)"},
        {R"(< a  href = "page?href=1&amp;b" id="c">x</ a >)",
            R"(<color=#01B4D5><link="page?href=1&b">x</link></color>)"},
        {R"(<a href="a&quot;&gt;&lt;b">)", R"(<color=#01B4D5><link="a%22%3E%3Cb">)"},
        {R"(<a href='x' title="y">Map</a>)", R"(<color=#01B4D5><link="x">Map</link></color>)"},
        {R"(<a href = 'say "hi"&#39;'>)", R"(<color=#01B4D5><link="say %22hi%22'">)"},
        {R"(<a href='x">Map</a>)", "<color=#01B4D5><link>Map</link></color>"},
        {R"(<a target="_blank" href="x">Map</a>)", "Map</link></color>"},
    });
}

TEST(HtmlText, DecodesEachReferenceOnce)
{
    // Decoded text is not decoded again: "&amp;lt;" becomes "&lt;" and not "<". References to
    // zero, to a surrogate or beyond the Unicode range stay as written.
    expectConversions({
        {"Fish &amp; chips", "Fish & chips"},
        {"&lt;b&gt;", "<b>"},
        {"&amp;lt; is &lt;", "&lt; is <"},
        {"AT&T; R&D &eacute;&Eacute; &#8364;&#x1F600;", "AT&T; R&D éÉ €😀"},
        {"&#0;&#xD800;&#99999999999;&#12a;&#;&;&", "&#0;&#xD800;&#99999999999;&#12a;&#;&;&"},
    });
}

TEST(HtmlText, CopesWithHugeAndHostileText)
{
    // None of these units is ever closed, so a search to the end of the text from each opening
    // would take quadratic time.
    for (const char* unit : {"<", "&", "<\n", "<a href"}) {
        const std::string text = repeated(unit, 300'000);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both texts, which reach
        // 2,100,000 characters for "<a href".
        EXPECT_TRUE(toHTMLStripped(text, "#fff") == text) << unit;
    }
    EXPECT_TRUE(toHTMLStripped(repeated("<p>a &amp; b</p>", 70'000), "#fff") == repeated("a & b", 70'000));
}
