#pragma once

#include "content/payloads/QKDataModel.h"
#include "core/LanguageName.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace QKContent {

/// A title and its description in each language.
class TextContent {
public:
    using Descriptions = std::map<Kesto::LanguageName, std::string>;

    TextContent() = default;
    TextContent(std::string title, std::string englishDescription);
    TextContent(std::string title, std::span<const QKDataModel::Description>);

    /// The first record of a language counts; one in an unknown language is left out.
    static Descriptions mapDescriptions(std::span<const QKDataModel::Description>);

    /// False for the nodes that have no text of their own.
    bool isSet() const { return wasSet; }

    /// The English description, or nothing.
    const std::string& description() const;
    /// Chinese and Mandarin stand in for each other, and English for any language that has no text.
    const std::string& getDescription(Kesto::LanguageName) const;
    /// In that language alone; empty where it has none.
    const std::string& descriptionIn(Kesto::LanguageName) const;

    std::string toString() const;

    std::string title;
    Descriptions descriptions;

private:
    bool wasSet = false;
};

/// Removes every "<...>". A bracket without its partner is text and stays.
std::string cleanHTMLTagInString(std::string_view);

} // namespace QKContent
