/*
 * Builds the node trees of the interactions panel and of a single row, and keeps pointers to the
 * parts that change later. In the panel, a header with the counter and the close button stands
 * above the list, which takes the remaining height. A row has its kind at the left, its title in
 * the middle and its check mark at the right.
 */
#include "elements/interactions/InteractionButton.h"
#include "elements/interactions/InteractionsView.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"

namespace Kesto::MVC {

using Theme::gap;
using Theme::margin;

namespace {

constexpr float sheetWidth = 320;
constexpr float ringSize = 32;
constexpr float markSize = 20;

// Spilling text whose node fits its width to it, so that the figures and the caption stay side by
// side however many digits there are.
Text& counterText(Node& counter, std::string name, const TextStyle& style, Color color)
{
    Text& text = label(counter, std::move(name), style, {Anchor::leftStretch});
    text.color = color;
    text.overflow = Text::Overflow::spill;
    text.node().add<ContentSizeFitter>(ContentSizeFitter::Fit::width);
    return text;
}

Image& ring(Node& parent, std::string name)
{
    Image& image = shape(parent, std::move(name), Theme::text, {}, Image::fullyRound);
    image.outlineWidth = 1.5f;
    return image;
}

} // namespace

void InteractionsView::buildTemplate()
{
    node().rect().stretch();
    // Only the width is settled here. The height of 0 is replaced through `sheet` when fitToRows()
    // runs.
    Node& surface = panel(node(), "Interactions", {Anchor::bottomLeft, {sheetWidth, 0}, Vec2(margin)}).node();
    surface.add<Mask>(Theme::cornerRadius);
    sheet = &surface.rect();

    Node& header = box(surface, "Header", {Anchor::topStretch, {0, headerHeight}});
    // The right inset of one header height keeps the counter clear of the close button.
    LayoutGroup& counter = row(header, "Counter", Place::within(margin, 0, headerHeight, 0), 0);
    counter.stretchesChildren = true;
    currentInteractions = &counterText(counter.node(), "Visited", Theme::title, Theme::on);
    totalInteractions = &counterText(counter.node(), "Total", Theme::title, Theme::text);
    // An empty box as a spacer. The total's text brings its own " / ", so only the caption needs
    // to be set apart.
    box(counter.node(), "Gap", {Anchor::left, Vec2(gap)});
    Text& caption = counterText(counter.node(), "Caption", Theme::body, Theme::secondaryText);
    caption.text = "discovered";
    // Down to the baseline of the larger figures.
    caption.node().localPosition.y = -3;
    exitButton = &iconButton(header, "Close", Icon::close, {Anchor::right, {}, {4, 0}}, {}, ThemedButton::Style::bare);

    recyclingList = &box(surface, "List", Place::within(0, headerHeight, 0, 0)).add<RecyclingList>();
}

void InteractionButton::buildTemplate()
{
    Node& root = node();
    Image& highlight = shape(root, "Highlight", Color::clear());
    // The capture refers to the Image itself, not to the local name, so it stays good after this
    // function returns.
    tapArea(root, {*this, [this] { onPointerClick(); }}).pressedChanged.connect(highlight, [&highlight](bool pressed) {
        highlight.color = pressed ? Theme::raised : Color::clear();
    });
    shape(root, "Rule", Theme::raised, {Anchor::topStretch, {0, 1}, {margin, 0}});

    Node& kind = box(root, "Kind", {Anchor::left, Vec2(ringSize), {margin, 0}});
    mainGlowIcon = &shape(kind, "Glow", Theme::accent, {.inset = Vec2(2)}, Image::fullyRound);
    mainGlowIcon->softness = 6;
    ringIcon = &ring(kind, "Ring");
    mainIcon = &icon(kind, "Icon", Icon::info, {}, 18);

    // The title starts 12 past the ring and ends 12 short of the mark: insets of margin + 44 and
    // margin + 32.
    const Place between = Place::within(margin + ringSize + 12, 4, margin + markSize + 12, 4);
    elementTitle = &label(root, "Title", Theme::aligned(Theme::strong, TextAlignment::left), between);

    Node& mark = box(root, "Mark", {Anchor::right, Vec2(markSize), {margin, 0}});
    checkMarkOutline = &ring(mark, "Outline");
    checkMarkOutline->fillMethod = Fill::Method::radial;
    checkMarkOutline->fillClockwise = false;
    Node& window = box(box(mark, "Check Mark", {Anchor::center, Vec2(markSize), {2, 2}}), "Window");
    // The icon inside has a fixed size and hangs from the left, so a narrower window cuts the
    // check mark off instead of squeezing it.
    window.add<Mask>();
    checkMark = &window.rect();
    icon(window, "Icon", Icon::check, {Anchor::left, Vec2(markSize)}, markSize).color = Theme::on;
}

} // namespace Kesto::MVC
