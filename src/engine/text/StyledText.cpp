/*
 * Turns markup into text and a list of spans over its bytes, in one pass from left to right. The
 * input is first shortened and made valid UTF-8, then the parser moves it piece by piece from
 * `rest` to `result`. Whatever does not parse as a tag is copied as text. `open` holds the indices
 * of the spans that are not yet closed, the innermost last.
 */
#include "engine/text/StyledText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Kesto {

namespace {

using Span = StyledText::Span;
using Kind = Span::Kind;

constexpr std::pair<std::string_view, Kind> tagNames[] = {{"b", Kind::bold}, {"i", Kind::italic},
    {"u", Kind::underline}, {"color", Kind::color}, {"size", Kind::size}, {"link", Kind::link}};

std::optional<Kind> kindOf(std::string_view name)
{
    const auto found = std::ranges::find(tagNames, name, [](const auto& tag) { return tag.first; });
    return found == std::end(tagNames) ? std::nullopt : std::optional(found->second);
}

std::optional<Color> parseColor(std::string_view value)
{
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    std::uint32_t digits = 0;
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // means a bad colour.
    if (std::from_chars(value.begin() + 1, value.end(), digits, 16).ptr != value.end())
        return std::nullopt;
    // With eight digits the last two are the alpha: `#ff000080` is red at 128/255, about 0.5.
    return value.size() == 7 ? Color::hex(digits) : Color::hex(digits >> 8, float(digits & 255) / 255);
}

std::optional<float> parseScale(std::string_view value, float fontSize)
{
    float size = 0;
    const std::string_view unit(std::from_chars(value.begin(), value.end(), size).ptr, value.end());
    // A failed parse leaves the size at 0; written this way round, the test also rejects NaN.
    if (!(size > 0) || (!unit.empty() && unit != "%"))
        return std::nullopt;
    // A bare number is relative to the font: 12 in a font of 24 gives 0.5, while 80% gives 0.8.
    return std::clamp(size / (unit.empty() ? fontSize : 100), 0.25f, 4.0f);
}

std::optional<Span> parseOpening(std::string_view tag, float fontSize)
{
    const std::size_t equals = std::min(tag.find('='), tag.size());
    std::string_view name = tag.substr(0, equals);
    // Without an equals sign `equals + 1` lies past the end, where `substr` would throw; the
    // minimum makes the value empty instead.
    std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);

    const auto kind = kindOf(name);
    if (kind == Kind::link)
        return Span{.kind = *kind, .target = std::string(value)};
    if (kind == Kind::color) {
        const auto color = parseColor(value);
        return color ? std::optional(Span{.kind = *kind, .color = *color}) : std::nullopt;
    }
    if (kind == Kind::size) {
        const auto scale = parseScale(value, fontSize);
        return scale ? std::optional(Span{.kind = *kind, .scale = *scale}) : std::nullopt;
    }
    // Bold, italic and underline take no value, so `<b=1>` stays text, as does an unknown name.
    return kind && value.empty() ? std::optional(Span{.kind = *kind}) : std::nullopt;
}

class MarkupParser {
public:
    MarkupParser(std::string_view markup, float fontSize)
        : rest(markup)
        , fontSize(fontSize)
    {
    }

    StyledText parse() &&
    {
        while (!rest.empty()) {
            // With no `<` left the length is `npos`, which takes all the rest.
            takeText(rest.find('<'));
            // A `<` that begins no tag is copied alone, so the loop moves on and a tag right after
            // it is still found.
            if (!rest.empty() && !takeTag())
                takeText(1);
        }
        for (const std::size_t index : open)
            result.spans[index].end = result.text.size();
        return std::move(result);
    }

private:
    void takeText(std::size_t length)
    {
        const std::string_view text = rest.substr(0, length);
        result.text += text;
        rest.remove_prefix(text.size());
    }

    bool takeTag()
    {
        // Another `<` before the `>` means this one is text: in `a < b <i>` only the second begins
        // a tag.
        const std::size_t end = rest.find_first_of("<>", 1);
        if (end == rest.npos || rest[end] != '>')
            return false;
        const std::string_view tag = rest.substr(1, end - 1);
        if (tag == "br")
            result.text += '\n';
        else if (tag != "noparse" && tag != "/noparse" && !close(tag) && !openSpan(tag))
            return false;

        // Nothing is removed until the tag is accepted, since the caller copies the `<` from
        // `rest` after a failure.
        rest.remove_prefix(end + 1);
        // Copies up to the closing tag, which the next round drops, or to the end if there is
        // none.
        if (tag == "noparse")
            takeText(rest.find("</noparse>"));
        return true;
    }

    bool openSpan(std::string_view tag)
    {
        auto span = parseOpening(tag, fontSize);
        if (!span)
            return false;
        span->begin = result.text.size();
        // An index stays valid when the vector of spans grows; a pointer would not.
        open.push_back(result.spans.size());
        result.spans.push_back(std::move(*span));
        return true;
    }

    bool close(std::string_view tag)
    {
        const auto kind = tag.starts_with('/') ? kindOf(tag.substr(1)) : std::nullopt;
        if (!kind)
            return false;
        // Tags may cross: in `<b><i></b>` only the bold span ends, and the italic one stays open.
        const auto innermost =
            std::find_if(open.rbegin(), open.rend(), [&](auto index) { return result.spans[index].kind == kind; });
        if (innermost != open.rend()) {
            result.spans[*innermost].end = result.text.size();
            // A reverse iterator's `base` is one element further on, so it takes the `next` one to
            // erase the element found.
            open.erase(std::next(innermost).base());
        }
        return true;
    }

    std::string_view rest;
    float fontSize;
    StyledText result;
    std::vector<std::size_t> open;
};

} // namespace

StyledText StyledText::plain(std::string_view text)
{
    if (text.size() <= longest)
        return {validUtf8(text)};
    std::size_t cut = longest;
    // `text[cut]` is the first byte dropped. If it continues a character, the cut moves back to
    // that character's start, at most three bytes, so none is split.
    while (cut > longest - 3 && isContinuationByte(text[cut]))
        --cut;
    return {validUtf8(text.substr(0, cut)) + "\u2026"};
}

StyledText StyledText::parse(std::string_view markup, float fontSize)
{
    // The length limit counts the tags too. The parser only views this string, so it must live
    // until parsing is done.
    const std::string valid = plain(markup).text;
    return MarkupParser(valid, fontSize).parse();
}

bool StyledText::has(Span::Kind kind) const
{
    return std::ranges::find(spans, kind, &Span::kind) != spans.end();
}

} // namespace Kesto
