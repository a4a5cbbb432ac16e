/*
 * Builds the node trees of the browser and of its rows, and stores the widgets that later code
 * animates or listens to. The list runs beneath the header, which carries the search. Search
 * starts invisible and inert, and the open button gets no action here, because the controller
 * connects it.
 */
#include "phone/browser/InstitutionBrowserView.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "phone/browser/InstitutionButton.h"

namespace Kesto::MVC {

using Theme::gap;
using Theme::margin;
using Theme::touchTarget;

void InstitutionBrowserView::buildTemplate()
{
    Node& root = node();
    canvasGroup = &screenGroup(root);
    root.add<Image>(Theme::ink);

    noResults = &box(root, "No Results", {Anchor::topStretch, {0, 96}, {margin, 2 * headerHeight}});
    icon(*noResults, "Icon", Icon::search, {Anchor::topStretch, {0, 64}}, 2 * Theme::iconSize).color = Theme::hairline;
    label(*noResults, "Message", Theme::centered(Theme::body), {Anchor::bottomStretch, {0, 32}}, "No tours found")
        .color = Theme::secondaryText;

    RecyclingList& list = box(root, "List").add<RecyclingList>();
    // The first row starts below the header, and has gap to scroll before it slips under.
    list.topPadding = headerHeight + gap;
    components.recyclingList = &list;

    // It waits above the screen, and comes down with the header to fill the notch.
    backgroundMask = &shape(root, "Background Mask", Theme::ink, {Anchor::topStretch, {0, notchHeight}}).node();
    // With the pivot on the lower edge, position 0 is wholly above the screen, and -notchHeight,
    // here -64, just fills the notch.
    backgroundMask->rect().pivot.y = 0;
    buildHeader();
}

void InstitutionBrowserView::buildHeader()
{
    headerArea = &box(node(), "Header", {Anchor::topStretch, {0, headerHeight}});
    // Measured from the lower edge, -headerHeight shows the header and +headerHeight puts it out
    // of sight.
    movePivot(*headerArea, {0.5f, 0});
    headerArea->add<Image>(Theme::ink);
    // A child of the header, so it travels along just below the lower edge.
    headerAreaShadow = &shape(*headerArea, "Shadow", Theme::ink, {Anchor::topStretch, {0, gap}, {0, headerHeight}});
    headerAreaShadow->gradient = Gradient{Theme::ink.withAlpha(0)};

    label(*headerArea, "Heading", Theme::title, Place::within(margin, 0, margin + touchTarget, 0), "Choose a tour");
    buildSearchArea();
    components.openButton = &iconButton(*headerArea, "Search", Icon::search,
        {Anchor::right, Vec2(touchTarget), {margin, 0}}, {}, ThemedButton::Style::quiet);
}

void InstitutionBrowserView::buildSearchArea()
{
    Node& area = shape(*headerArea, "Search Area", Theme::ink).node();
    searchArea = &area.add<CanvasGroup>();
    // Hidden by alpha alone, so the field below is also kept from being used until a search opens.
    searchArea->alpha = 0;

    // The right inset leaves room for the open button, which also closes the search.
    Node& bar =
        box(area, "Search Field", {Anchor::middleStretch, {0, touchTarget}, {margin, 0}, {touchTarget + gap, 0}});
    bar.add<Image>(Theme::raised, Image::fullyRound);
    icon(bar, "Icon", Icon::search, {Anchor::left, Vec2(touchTarget), {4, 0}}, 20).color = Theme::secondaryText;
    Node& line = box(bar, "Line", Place::within(touchTarget, 0, margin, 0));
    // Cuts off the typed text, which is set to spill, at the ends of the line.
    line.add<Mask>();

    InputField& field = bar.add<InputField>();
    field.interactable = false;
    field.placeholder = label(line, "Placeholder", Theme::body, {.inset = {4, 0}}, "Search by name");
    field.placeholder->color = Theme::secondaryText;
    field.label = label(line, "Text", Theme::body);
    field.label->overflow = Text::Overflow::spill;
    field.caret = shape(field.label->node(), "Caret", Theme::accent, {Anchor::left, {1.5f, 0}});
    components.searchField = &field;
}

// Cover, title and loading text have alphas of their own, so that a row can fade them separately
// while the card's group dims the whole.
void InstitutionButton::buildTemplate()
{
    buttonComponent = &tapArea(node(), {});
    Node& face =
        shape(node(), "Card", Theme::placeholder, Place::within(margin, 0, margin, margin), Theme::cornerRadius).node();
    card = &face.add<CanvasGroup>();
    face.add<Mask>(Theme::cornerRadius);

    coverImage = &assetPicture(face, "Cover");
    loadingText = &label(face, "Loading", Theme::centered(Theme::caption), {}, "Loading…");
    scrim(face, "Scrim", Anchor::bottomStretch, 144, 0.85f);
    titleText = &label(face, "Title", Theme::title, {Anchor::bottomStretch, {0, 64}, Vec2(margin)});
    titleText->verticalAlignment = Text::VerticalAlignment::bottom;
    titleText->shadow = Theme::textShadow;

    const Place corner{Anchor::topRight, Vec2(Theme::buttonHeight), Vec2(margin)};
    Node& mark = shape(face, "Downloaded", Theme::panel, corner, Image::fullyRound).node();
    // A group, so that one alpha fades the disc and its icon together.
    downloadedIcon = &mark.add<CanvasGroup>();
    icon(mark, "Icon", Icon::cloudDone, {}, 20).color = Theme::on;
}

} // namespace Kesto::MVC
