#include "kernel/HtmlText.h"

#include "kernel/HtmlEntities.h"
#include "kernel/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace Kesto::Helpers {

namespace {

constexpr auto notFound = std::string_view::npos;

static_assert(std::ranges::is_sorted(htmlEntities, {}, &HtmlEntity::name));

bool skip(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

bool skipSpace(std::string_view& text)
{
    const size_t count = std::min(text.find_first_not_of(" \t\r\f\v"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

std::optional<char32_t> numberedCharacter(std::string_view digits)
{
    const int base = skip(digits, "x") || skip(digits, "X") ? 16 : 10;
    const char* end = digits.data() + digits.size();
    uint32_t value = 0;
    if (std::from_chars(digits.data(), end, value, base).ptr != end || value == 0 || !isScalarValue(value))
        return std::nullopt;
    return value;
}

std::optional<char32_t> referencedCharacter(std::string_view name)
{
    if (skip(name, "#"))
        return numberedCharacter(name);
    const auto* entity = std::ranges::lower_bound(htmlEntities, name, {}, &HtmlEntity::name);
    if (entity == std::end(htmlEntities) || entity->name != name)
        return std::nullopt;
    return entity->codePoint;
}

/// The quoted value at the start of what follows an attribute's name. Single quotes are as good as double ones in
/// HTML, and an address in them would otherwise be lost to its link. Blanks around the "=" are HTML's own and no part
/// of the address, so the link tag comes out as `<link="...">` however the source was spaced.
std::optional<std::string_view> quotedValue(std::string_view text)
{
    skipSpace(text);
    skip(text, "=");
    skipSpace(text);
    if (text.empty() || (text[0] != '"' && text[0] != '\''))
        return std::nullopt;
    const size_t end = text.find(text[0], 1);
    if (end == notFound)
        return std::nullopt;
    return text.substr(1, end - 1);
}

/// A decoded reference must not end the link tag early, so the characters that could are percent-encoded: the link
/// still leads where its author wrote, and what follows it stays text.
void appendAddress(std::string& richText, std::string_view address)
{
    richText += "=\"";
    for (const char character : decodeHtmlChars(address)) {
        if (character == '"')
            richText += "%22";
        else if (character == '<')
            richText += "%3C";
        else if (character == '>')
            richText += "%3E";
        else
            richText += character;
    }
    richText += '"';
}

/// `tag` is the text between the angle brackets.
void appendTag(std::string& richText, std::string_view tag, std::string_view linkColor)
{
    const bool closing = skip(tag, "/");
    skipSpace(tag);
    if (!skip(tag, "a"))
        return;
    const bool spaced = skipSpace(tag);

    if (closing && tag.empty()) {
        richText += "</link></color>";
    } else if (!closing && spaced && skip(tag, "href")) {
        richText.append("<color=").append(linkColor).append("><link");
        // The address is kept as written, an "href" inside it too: taking the word out would change where it leads.
        if (const auto address = quotedValue(tag))
            appendAddress(richText, *address);
        richText += '>';
    }
}

} // namespace

std::string toHTMLStripped(std::string_view html, std::string_view linkColor)
{
    std::string richText;
    size_t opening = html.find('<');
    while (opening != notFound) {
        const size_t end = html.find_first_of(">\n", opening);
        if (end == notFound)
            break;
        if (html[end] == '\n') {
            // No tag spans two lines, so no other "<" of this line starts one either.
            opening = html.find('<', end);
            continue;
        }
        // Each run of text is decoded on its own: a reference that a tag cuts in two was not written as one, and
        // joining its halves would make a character, a bracket perhaps, that the author never wrote.
        richText += decodeHtmlChars(html.substr(0, opening));
        appendTag(richText, html.substr(opening + 1, end - opening - 1), linkColor);
        html.remove_prefix(end + 1);
        opening = html.find('<');
    }
    return richText + decodeHtmlChars(html);
}

// Each reference is decoded once, and the reading goes on after what it became. Decoding again what decoding made would
// turn the "&lt;" that an escaped "&amp;lt;" leaves into a bracket, where the author meant the reference to be shown.
std::string decodeHtmlChars(std::string_view text)
{
    std::string result;
    for (size_t start = text.find('&'); start != notFound; start = text.find('&')) {
        result += text.substr(0, start);
        text.remove_prefix(start + 1);
        const size_t end = text.find_first_of(";&");
        const auto character =
            end != notFound && text[end] == ';' ? referencedCharacter(text.substr(0, end)) : std::nullopt;
        appendUtf8(result, character.value_or('&'));
        if (character)
            text.remove_prefix(end + 1);
    }
    return result.append(text);
}

} // namespace Kesto::Helpers
