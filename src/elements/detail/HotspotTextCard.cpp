/*
 * Builds a scrolling card and fits its height to the text. show() sets the texts and hides the
 * empty ones, while layOut() works out the height and the fade at the foot from the current width
 * and scroll position.
 */
#include "elements/detail/HotspotTextCard.h"

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "input/triggers/KestoOpenHyperLink.h"

namespace Kesto::MVC {

namespace {

constexpr int titleLines = 3;
constexpr float moreBelowHeight = 32;

} // namespace

Text& descriptionParagraph(Node& parent)
{
    Text& text = paragraph(parent, "Description", Theme::body);
    text.isRichText = true;
    text.node().add<KestoOpenHyperLink>();
    return text;
}

HotspotTextCard& HotspotTextCard::build(Node& parent, std::string name, const Place& place, const Look& look)
{
    Node& surface = panel(parent, std::move(name), place).node();
    auto& card = surface.add<HotspotTextCard>();
    card.maxHeight = look.maxHeight;
    card.scrollView = &scrollingColumn(surface, "Text", {}, look.padding / 2);
    Node& content = card.scrollView->content->node();
    card.lines = content.get<LayoutGroup>();
    card.lines->padding = Padding::all(look.padding);
    card.title = &paragraph(content, "Title", look.titleStyle);
    card.description = &descriptionParagraph(content);
    // Three lines and a tenth of one as slack: size 20 with line height 1.2 gives 20 * 1.2 * 3.1 =
    // 74.4, where three lines need 72.
    limitHeight(*card.title, look.titleStyle.size * look.titleStyle.lineHeight * (titleLines + 0.1f));
    surface.add<Mask>(Theme::cornerRadius);
    card.moreBelow = &scrim(surface, "More Below", Anchor::bottomStretch, moreBelowHeight, 1);
    return card;
}

void HotspotTextCard::show(const std::string& titleText, const std::string& richDescription)
{
    // With neither text the whole card stays away, rather than standing there as an empty surface.
    node().setActive(!titleText.empty() || !richDescription.empty());
    title->text = titleText;
    title->node().setActive(!titleText.empty());
    description->text = richDescription;
    description->node().setActive(!richDescription.empty());
    scrollView->scrollTo(0);
}

void HotspotTextCard::layOut()
{
    RectTransform& rect = node().rect();
    // In a parent 400 high with a share of 0.45 the limit is 180: text of 120 gives a card of 120,
    // text of 250 one of 180 that scrolls.
    rect.setHeight(std::min(lines->preferredSize(rect.size().x).y, maxHeight * rect.parentBounds().height()));
    // Follows the distance left to scroll: 32 or more gives 1, 16 gives 0.5, and the end gives 0.
    moreBelow->color.a = glm::clamp((scrollView->maxPosition() - scrollView->position()) / moreBelowHeight, 0.0f, 1.0f);
}

} // namespace Kesto::MVC
