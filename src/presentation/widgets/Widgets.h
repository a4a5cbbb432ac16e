#pragma once

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"
#include "presentation/Icon.h"
#include "presentation/Theme.h"

// The pieces that view templates are built from. Each adds a named child to `parent` and returns what a view keeps of
// it. Only panels and buttons catch pointers.
namespace Kesto {

class ScrollView;

/// The themed surface.
Image& panel(Node& parent, std::string name, const Place& = {});
/// Decoration in one colour.
Image& shape(Node& parent, std::string name, Color, const Place& = {}, float cornerRadius = 0);
/// Shading under text that lies over a photo: darkest at `edge`, which is `topStretch` or `bottomStretch`.
Image& scrim(Node& parent, std::string name, Anchor edge, float height, float strength = 0.65f);
/// Covers the parent with the darkened scene, blurred while the camera blurs. It catches pointers.
Image& blurOverlay(Node& parent, float darkness = 0.45f);

Text& label(Node& parent, std::string name, const TextStyle&, const Place& = {}, std::string text = {});
/// A label that is as tall as its text, for a column.
Text& paragraph(Node& parent, std::string name, const TextStyle&, const Place& = {Anchor::topStretch});
/// Ends a paragraph in an ellipsis rather than let it grow beyond `height`.
void limitHeight(Text& paragraph, float height);
Text& icon(Node& parent, std::string name, Icon, const Place& = {}, float size = Theme::iconSize);
/// Gives a text the look of `icon`, for a pictogram drawn by a class of its own.
void styleAsIcon(Text&, Icon, float size = Theme::iconSize);
void setIcon(Text&, Icon);

LayoutGroup& row(Node& parent, std::string name, const Place& = {}, float spacing = Theme::gap);
/// Its children are as wide as it is.
LayoutGroup& column(Node& parent, std::string name, const Place& = {}, float spacing = Theme::gap);
/// A masked viewport that scrolls vertically. Add to `content->node()`, a column that is as tall as its children.
ScrollView& scrollingColumn(Node& parent, std::string name, const Place& = {}, float spacing = Theme::gap);

/// A button with the looks of the theme and its press feedback. Its node is the touch target, which a view may move,
/// scale and fade; the feedback shrinks only the face within.
class ThemedButton final : public Button {
public:
    enum class Style {
        /// The glyph or caption alone, with a shadow.
        bare,
        /// On a dark disc or pill, for over the picture.
        glass,
        /// For on a panel.
        quiet,
        primary,
    };

    Image* face = nullptr;
    /// The glyph or the caption.
    Text* caption = nullptr;
    CanvasGroup* group = nullptr;
};

/// 44 units square, unless `place` gives a size.
ThemedButton& iconButton(
    Node& parent, std::string name, Icon, Place, Completion onClick, ThemedButton::Style = ThemedButton::Style::glass);
/// A pill 44 units tall and as wide as its caption needs, unless `place` gives a width or stretches.
ThemedButton& textButton(Node& parent, std::string name, std::string caption, Place, Completion onClick,
    ThemedButton::Style = ThemedButton::Style::primary);
/// Makes all of `node` a button with no looks or feedback.
Button& tapArea(Node& node, Completion onClick);

/// Shrinks `face` a little while `control` is held down.
void addPressFeedback(Selectable& control, Node& face);
/// Dims it instead.
void addPressFeedback(Selectable& control, CanvasGroup& face);

/// Stretches a screen's root over the canvas and gives it a group to fade it by, which starts out.
CanvasGroup& screenGroup(Node& root);
/// Fades the group on a view's root in or out. The node is inactive once it is out, and takes no taps on the way there.
void fadeScreen(CanvasGroup& screen, bool visible, float duration, Completion onComplete);

} // namespace Kesto
