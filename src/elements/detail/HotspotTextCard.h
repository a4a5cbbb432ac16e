#pragma once

#include "engine/ui/Layout.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto::MVC {

/// A panel with a title and a description. It is as tall as they are, and scrolls when that is more than it may be.
class HotspotTextCard final : public Layout {
public:
    struct Look {
        TextStyle titleStyle;
        float padding;
        /// As a share of the parent's height.
        float maxHeight;
    };

    static HotspotTextCard& build(Node& parent, std::string name, const Place&, const Look&);

    void show(const std::string& titleText, const std::string& richDescription);
    void layOut() override;

private:
    ScrollView* scrollView = nullptr;
    LayoutGroup* lines = nullptr;
    Text* title = nullptr;
    Text* description = nullptr;
    /// Fades the last line out while there is more to scroll to.
    Image* moreBelow = nullptr;
    float maxHeight = 1;
};

/// A paragraph of rich text whose links open.
Text& descriptionParagraph(Node& parent);

} // namespace Kesto::MVC
