#pragma once

#include "presentation/widgets/Widgets.h"

// What the details card and the media viewer both offer of the current stop.
namespace Kesto {

class Dropdown;

/// Sets the label to the stop's description, in the current language and its font.
void showSceneDescription(Text&);

/// Opens the share sheet for the stop, with the picture in that file; an empty path shares the text alone.
void shareScene(const std::string& picturePath);

/// The choice among the location's languages. It writes the app's language and reports its own use.
class LanguageDropdown final : public Component {
public:
    static constexpr Vec2 size{156, Theme::touchTarget};

    /// Offers the present choices and shows the current language: call it again when either has changed.
    void loadLanguages();

private:
    void awake() override;
    void buildRow(Node& row, int index);
    void choose(int index);

    Dropdown* dropdown = nullptr;
    bool languageInitialized = false;
};

LanguageDropdown& languageDropdown(Node& parent, Anchor, Vec2 inset);

} // namespace Kesto
