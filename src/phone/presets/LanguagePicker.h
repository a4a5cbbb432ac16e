#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace Kesto {

class Dropdown;
class Text;

/// For trying fonts out: a label shows a sample of the language that a dropdown names. Wire it before it starts.
class LanguagePicker final : public Component {
public:
    enum class Language { english, french, spanish, italian, portuguese, hindi, mandarin, korean, arabic };

    Language language = Language::english;
    Handle<Dropdown> languageDropDown;
    Handle<Text> text;
    /// One for each entry of the dropdown.
    std::vector<std::string> fontList;

private:
    void start() override;
    void choose(int value);
};

} // namespace Kesto
