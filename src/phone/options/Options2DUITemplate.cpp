/*
 * Builds the options screen: a dark overlay, and on it a panel with the offline switch, its status
 * area and two links. Everything starts transparent, and the view's setVisibility fades it in. The
 * switch and the status area are only laid out here; progressTurnOn later moves the handle, sets
 * the colours and chooses between description and progress meter.
 */
#include "phone/options/Options2DUIView.h"

#include "engine/events/EventTrigger.h"

namespace Kesto::MVC {

namespace {

using Style = ThemedButton::Style;

constexpr float padding = 24;
constexpr float barThickness = 6;

} // namespace

void Options2DUIView::buildTemplate()
{
    Node& root = node();
    root.rect().stretch();
    fadeOverlay = &shape(root, "Fade Overlay", Color::black(0));
    // Takes the taps beside the panel, so that nothing below hears them; only the close control dismisses the screen.
    fadeOverlay->node().add<HitArea>();

    Node& sheet = panel(root, "Options", {Anchor::center, {400, 248}}).node();
    content = &sheet.add<CanvasGroup>();
    content->alpha = 0;

    Node& header = box(sheet, "Header", {Anchor::topStretch, {0, Theme::barHeight}});
    label(header, "Heading", Theme::heading, {.inset = {padding, 0}}, "Options");
    iconButton(header, "Close", Icon::close, {Anchor::right, {}, {Theme::gap, 0}}, {*this, [this] { dismiss(); }},
        Style::bare);
    shape(header, "Rule", Theme::hairline, {Anchor::bottomStretch, {0, 1}});

    // The height of 116 leaves 48 for the title line once the 48 of the status area and the 20 of
    // the download size are taken off, so a larger touchTarget needs a taller box.
    Node& setting = box(sheet, "Setting", {Anchor::topStretch, {0, 116}, {padding, Theme::barHeight + Theme::gap}});
    label(setting, "Title", Theme::strong, {Anchor::topStretch, {0, Theme::touchTarget}}, "Offline Mode");
    buildSwitch(setting);
    buildStatus(setting);

    Node& links =
        row(sheet, "Links", {Anchor::bottomStretch, {0, Theme::touchTarget}, {padding, Theme::margin}}).node();
    const auto addLink = [&links](const char* name, const char* caption, Completion open) {
        textButton(links, name, caption, {Anchor::middleStretch}, std::move(open), Style::quiet)
            .node()
            .add<LayoutItem>()
            .flex = 1;
    };
    addLink("Privacy", "Privacy Policy", {*this, [this] { onPrivacyClicked(); }});
    addLink("Accessibility", "Accessible Version", {*this, [this] { onAccessibilityClicked(); }});
}

void Options2DUIView::buildSwitch(Node& parent)
{
    Node& toggle = box(parent, "Offline Switch", {Anchor::topRight, {48, Theme::touchTarget}});
    toggle.add<HitArea>().hitMargin = Theme::gap;
    // The listener acts on release and passes on only the horizontal travel, positive to the
    // right, which lets onPointerUp tell a tap from a swipe.
    toggle.add<EventTrigger>().addListener(PointerEventType::up, *this,
        [this](const PointerEvent& event) { onPointerUp(event.position().x - event.pressPosition().x); });

    toggleBackground = &shape(toggle, "Track", Theme::on, {Anchor::center, {44, 18}}, Image::fullyRound);
    // The track is dimmed by its group and not by its colour, because progressTurnOn assigns the
    // same colour to track and handle.
    toggleBackground->node().add<CanvasGroup>().alpha = 0.4f;
    // The on position is the negation of this, +12. The 24 wide handle then covers -24 to 0 or 0
    // to 24, standing out 2 beyond the 44 wide track at either end.
    toggleOffPosition = -12;
    toggleHandle =
        &shape(toggle, "Handle", Theme::on, {Anchor::center, Vec2(24), {toggleOffPosition, 0}}, Image::fullyRound);
}

void Options2DUIView::buildStatus(Node& parent)
{
    // Description and meter share this place on purpose: progressTurnOn fades one out as it fades
    // the other in.
    const Place below{Anchor::topStretch, {0, 48}, {0, Theme::touchTarget}};
    description = &label(parent, "Description", Theme::body, below);
    description->verticalAlignment = Text::VerticalAlignment::top;
    description->color = Theme::secondaryText;

    Node& meter = box(parent, "Progress", below);
    progress = &meter.add<CanvasGroup>();
    Node& track =
        shape(meter, "Bar", Theme::hairline, {Anchor::middleStretch, {0, barThickness}, {}, {56, 0}}, Image::fullyRound)
            .node();
    progressForeground = &shape(track, "Done", Theme::on, {}, Image::fullyRound);
    progressForeground->fillMethod = Fill::Method::horizontal;
    progressDisplay =
        &label(meter, "Percentage", Theme::aligned(Theme::strong, TextAlignment::right), {Anchor::right, {56, 24}});

    downloadSizeDisplay = &label(parent, "Download Size", Theme::caption, {Anchor::bottomStretch, {0, 20}});
    downloadSizeDisplay->color = Theme::secondaryText;
}

} // namespace Kesto::MVC
