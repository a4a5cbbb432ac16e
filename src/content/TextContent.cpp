/*
 * Keeps a title with its descriptions by language, chooses the text to show, and strips tags from
 * strings. Lookups return references into the map or to a shared empty string, so a caller must
 * not hold them longer than the TextContent.
 */
#include "content/TextContent.h"

#include "kernel/Format.h"

namespace QKContent {

using namespace Kesto;

TextContent::TextContent(std::string title, std::string englishDescription)
    : title(std::move(title))
    , descriptions{{LanguageName::english, std::move(englishDescription)}}
    , wasSet(true)
{
}

TextContent::TextContent(std::string title, std::span<const QKDataModel::Description> records)
    : title(std::move(title))
    , descriptions(mapDescriptions(records))
    , wasSet(true)
{
}

TextContent::Descriptions TextContent::mapDescriptions(std::span<const QKDataModel::Description> records)
{
    Descriptions map;
    for (const auto& record : records) {
        // Records in an unknown language are skipped, and try_emplace keeps the first of two in
        // the same language.
        if (const auto language = parseEnum<LanguageName>(record.language))
            map.try_emplace(*language, record.description);
    }
    return map;
}

const std::string& TextContent::description() const
{
    return descriptionIn(LanguageName::english);
}

const std::string& TextContent::getDescription(LanguageName language) const
{
    // Chinese and Mandarin stand in for each other, with Chinese text preferred. If just Mandarin
    // and English have text, a request for either gives Mandarin. Any language without text falls
    // back to English, which may itself be empty.
    if (language == LanguageName::chinese || language == LanguageName::mandarin)
        language = descriptionIn(LanguageName::chinese).empty() ? LanguageName::mandarin : LanguageName::chinese;
    const auto& text = descriptionIn(language);
    return text.empty() ? description() : text;
}

const std::string& TextContent::descriptionIn(LanguageName language) const
{
    static const std::string none;
    const auto entry = descriptions.find(language);
    return entry == descriptions.end() ? none : entry->second;
}

std::string TextContent::toString() const
{
    return format("<TextContent \"{0}\" (desc: {1} chars)>", title, description().size());
}

std::string cleanHTMLTagInString(std::string_view text)
{
    std::string clean;
    std::vector<std::size_t> openTags;
    for (const char character : text) {
        // Each '<' stores the length reached so far, and a '>' cuts back to the latest one. In
        // "a<b>c" the '<' stores 1, the text grows to "a<b", the '>' cuts it to "a", and the
        // result is "ac". Unpaired signs stay, so "5 > 3" is unchanged.
        if (character == '>' && !openTags.empty()) {
            clean.resize(openTags.back());
            openTags.pop_back();
            continue;
        }
        if (character == '<')
            openTags.push_back(clean.size());
        clean += character;
    }
    return clean;
}

} // namespace QKContent
