/*
 * Builds interface pieces by adding a box under the parent, putting components on it and handing
 * back the one that a view needs. The larger pieces are made from the smaller: a scrim is a shape,
 * a paragraph a label, and both kinds of themed button get their face from buttonWithFace and
 * their caption colours from setCaption. Screens start transparent in screenGroup and come and go
 * through fadeScreen.
 */
#include "presentation/widgets/Widgets.h"

#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace Kesto {

namespace {

using Style = ThemedButton::Style;

constexpr float pressedScale = 0.95f;
constexpr float pressedAlpha = 0.7f;
constexpr float pressSeconds = 0.1f;
constexpr float widestButton = 240;

/// A touch target that is as wide as its button's caption, with room on both sides.
class CaptionWidth final : public Graphic {
public:
    explicit CaptionWidth(const Text& caption)
        : caption(caption)
    {
    }

    Vec2 preferredSize(float) const override
    {
        // The caption is measured against a width of 240 units, and the margins come on top of
        // that.
        return {caption.preferredSize(widestButton).x + 2 * Theme::margin, Theme::touchTarget};
    }

    void paint(const Painter&) override {}

private:
    // The caption lies below the node that carries this component, so the reference holds as long
    // as both are in the tree.
    const Text& caption;
};

Color faceColor(Style style)
{
    switch (style) {
    case Style::glass:
        return Theme::glass;
    case Style::quiet:
        return Theme::raised;
    case Style::primary:
        return Theme::accent;
    case Style::bare:
        break;
    }
    // A bare button still has a face, only a clear one: the caption hangs on it, and the press
    // feedback scales it.
    return Color::clear();
}

void connectClick(Button& button, Completion onClick)
{
    // The button is named as receiver of its own signal, so the connection needs no other owner.
    button.clicked.connect(button, std::move(onClick));
}

ThemedButton& buttonWithFace(Node& node, Vec2 faceInset, Completion onClick, Style style)
{
    auto& button = node.add<ThemedButton>();
    button.group = &node.add<CanvasGroup>();
    button.face = &shape(node, "Face", faceColor(style), {.inset = faceInset}, Image::fullyRound);
    connectClick(button, std::move(onClick));
    addPressFeedback(button, button.face->node());
    return button;
}

void setCaption(ThemedButton& button, Text& caption, Style style)
{
    button.caption = &caption;
    caption.color = style == Style::primary ? Theme::ink : Theme::text;
    caption.shadow = style == Style::bare ? Theme::textShadow : 0;
}

} // namespace

Image& panel(Node& parent, std::string name, const Place& place)
{
    return box(parent, std::move(name), place).add<Image>(Theme::panel, Theme::cornerRadius);
}

Image& shape(Node& parent, std::string name, Color color, const Place& place, float cornerRadius)
{
    Image& image = box(parent, std::move(name), place).add<Image>(color, cornerRadius);
    // Without this, decoration that lies over a control would take its taps.
    image.raycastTarget = false;
    return image;
}

Image& scrim(Node& parent, std::string name, Anchor edge, float height, float strength)
{
    Image& image = shape(parent, std::move(name), Theme::ink.withAlpha(strength), {edge, {0, height}});
    // The far end is the same ink with no alpha, so only the opacity changes across the strip.
    image.gradient = Gradient{Theme::ink.withAlpha(0)};
    // Turned over rather than reversed, so that fading `color` fades the dark end.
    if (edge == Anchor::bottomStretch) {
        // Mirroring about the centre keeps the image in its rectangle; about a pivot on the bottom
        // edge it would swing out below.
        movePivot(image.node(), Vec2(0.5f));
        image.node().localScale.y = -1;
    }
    return image;
}

Image& blurOverlay(Node& parent, float darkness)
{
    Image& blur = box(parent, "Blur Overlay").add<Image>();
    blur.showsBlurredBackdrop = true;
    // The tint is a child of the blur, so it is drawn over it.
    shape(blur.node(), "Tint", Theme::ink.withAlpha(darkness));
    return blur;
}

Text& label(Node& parent, std::string name, const TextStyle& style, const Place& place, std::string text)
{
    return box(parent, std::move(name), place).add<Text>(std::move(text), style);
}

Text& paragraph(Node& parent, std::string name, const TextStyle& style, const Place& place)
{
    Text& text = label(parent, std::move(name), style, place);
    text.overflow = Text::Overflow::wrap;
    text.verticalAlignment = Text::VerticalAlignment::top;
    text.node().add<ContentSizeFitter>();
    return text;
}

void limitHeight(Text& text, float height)
{
    text.overflow = Text::Overflow::wrapThenEllipsis;
    // The text must come from paragraph, which adds the fitter that is looked up here. The fitter
    // caps the node's height, and the overflow mode ends the text within it.
    text.node().get<ContentSizeFitter>()->maxSize.y = height;
}

Text& icon(Node& parent, std::string name, Icon pictogram, const Place& place, float size)
{
    Text& text = box(parent, std::move(name), place).add<Text>();
    styleAsIcon(text, pictogram, size);
    return text;
}

void styleAsIcon(Text& text, Icon pictogram, float size)
{
    // Replaces the whole style, so whatever was set on the text's style before is lost. Spilling
    // lets a glyph that is larger than its box show in full.
    text.style = {.size = size, .lineHeight = 1, .alignment = TextAlignment::center, .font = TextStyle::iconFont};
    text.overflow = Text::Overflow::spill;
    setIcon(text, pictogram);
}

void setIcon(Text& text, Icon pictogram)
{
    // Cleared first because appendUtf8 adds to the string; otherwise a changed icon would stand
    // beside the old one.
    text.text.clear();
    appendUtf8(text.text, char32_t(pictogram));
}

LayoutGroup& row(Node& parent, std::string name, const Place& place, float spacing)
{
    return box(parent, std::move(name), place).add<LayoutGroup>(LayoutGroup::Direction::row, spacing);
}

LayoutGroup& column(Node& parent, std::string name, const Place& place, float spacing)
{
    auto& group = box(parent, std::move(name), place).add<LayoutGroup>(LayoutGroup::Direction::column, spacing);
    group.stretchesChildren = true;
    return group;
}

ScrollView& scrollingColumn(Node& parent, std::string name, const Place& place, float spacing)
{
    Node& viewport = box(parent, std::move(name), place);
    // Lets a drag begin in the gaps between the children too.
    viewport.add<HitArea>();
    viewport.add<Mask>();
    auto& scrollView = viewport.add<ScrollView>();
    Node& content = scrollView.addContent().node();
    content.add<ContentSizeFitter>();
    content.add<LayoutGroup>(LayoutGroup::Direction::column, spacing).stretchesChildren = true;
    return scrollView;
}

ThemedButton& iconButton(Node& parent, std::string name, Icon pictogram, Place place, Completion onClick, Style style)
{
    if (place.size == Vec2(0))
        place.size = Vec2(Theme::touchTarget);
    Node& node = box(parent, std::move(name), place);
    node.add<HitArea>();
    auto& button = buttonWithFace(node, Vec2(Theme::faceInset), std::move(onClick), style);
    // The glyph grows with the button's height. With a touch target of 44, a glass button 44 high
    // gets a glyph of 20 units, and one 88 high gets 40.
    const float size = place.size.y * (style == Style::bare ? Theme::iconSize : 20) / Theme::touchTarget;
    setCaption(button, icon(button.face->node(), "Icon", pictogram, {}, size), style);
    return button;
}

ThemedButton& textButton(Node& parent, std::string name, std::string text, Place place, Completion onClick, Style style)
{
    if (place.size.y == 0)
        place.size.y = Theme::touchTarget;
    Node& node = box(parent, std::move(name), place);
    // Inset only above and below: the pill fills the width, while the touch target stays taller
    // than what is seen.
    auto& button = buttonWithFace(node, {0, Theme::faceInset}, std::move(onClick), style);
    Text& caption = label(button.face->node(), "Caption", Theme::button, {.inset = {Theme::gap, 0}}, std::move(text));
    // Comes into play when a fixed or stretched width is too narrow for the caption.
    caption.overflow = Text::Overflow::ellipsis;
    setCaption(button, caption, style);

    node.add<CaptionWidth>(caption);
    // Equal horizontal anchors mean that the node does not stretch. Only then, and with no width
    // given, may the fitter set the width; on a stretched node it would work against the anchors.
    if (place.size.x == 0 && node.rect().anchorMin.x == node.rect().anchorMax.x)
        node.add<ContentSizeFitter>(ContentSizeFitter::Fit::width);
    return button;
}

Button& tapArea(Node& node, Completion onClick)
{
    // The node may have nothing of its own that catches pointers.
    node.add<HitArea>();
    auto& button = node.add<Button>();
    connectClick(button, std::move(onClick));
    return button;
}

void addPressFeedback(Selectable& control, Node& face)
{
    // The face is the receiver because the callback refers to it, and so the connection is tied to
    // the face rather than to the control.
    control.pressedChanged.connect(
        face, [&face](bool pressed) { scaleTo(face, pressed ? pressedScale : 1, pressSeconds); });
}

void addPressFeedback(Selectable& control, CanvasGroup& face)
{
    control.pressedChanged.connect(
        face, [&face](bool pressed) { fadeTo(face, pressed ? pressedAlpha : 1, pressSeconds); });
}

CanvasGroup& screenGroup(Node& root)
{
    root.rect().stretch();
    auto& group = root.add<CanvasGroup>();
    group.alpha = 0;
    return group;
}

void fadeScreen(CanvasGroup& screen, bool visible, float duration, Completion onComplete)
{
    // Needed for both directions: a screen that fades out must stay active until the fade is done.
    screen.node().setActive(true);
    screen.interactable = visible;
    fadeTo(screen, visible ? 1 : 0, duration).onComplete(screen, [&screen, visible, onComplete] {
        // The node gets its final state before the caller hears of it, so onComplete may already
        // show the screen again.
        screen.node().setActive(visible);
        onComplete();
    });
}

} // namespace Kesto
