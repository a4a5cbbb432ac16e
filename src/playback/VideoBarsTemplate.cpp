/*
 * Builds the node tree of the bars when the component awakes, and sets up the timer that hides
 * them. The shade comes first, so that the regions made after it lie on top. Nothing here needs a
 * bound video: the play button checks for a model when tapped, and the texts and the slider are
 * filled once `bind` has run.
 */
#include "bus/InputMessages.h"
#include "engine/events/EventTrigger.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Slider.h"
#include "playback/VideoBars.h"

namespace Kesto::MVC {

namespace {

constexpr float shadeHeight = 2 * Theme::barHeight;
constexpr float playButtonSize = 72;
constexpr float playIconSize = 40;
constexpr float timeWidth = 40;
constexpr float trackHeight = 4;

Node& region(Node& parent, std::string name, Anchor edge, float sidePadding)
{
    Node& node = box(parent, std::move(name), {edge, {0, Theme::barHeight}});
    // `topRegionY` counts on a pivot at the centre: it moves a region by half its height to either
    // side of the edge.
    movePivot(node, Vec2(0.5f));
    node.add<LayoutGroup>(LayoutGroup::Direction::row, Theme::gap, Padding::symmetric(sidePadding, 0)).alignment = {
        0, 0.5f};
    return node;
}

Node& buttonRow(Node& region, std::string name)
{
    Node& node = row(region, std::move(name), {Anchor::left, {0, Theme::touchTarget}}, 0).node();
    // The row starts without width and grows with its buttons, so an empty one leaves its room to
    // the title.
    node.add<ContentSizeFitter>(ContentSizeFitter::Fit::width);
    return node;
}

Text& overVideo(Text& text)
{
    // The text lies straight on the picture, and the shadow keeps it legible where that is bright.
    text.shadow = Theme::textShadow;
    return text;
}

} // namespace

VideoBars& videoBars(Node& parent, const Place& place)
{
    return box(parent, "Video Bars", place).add<VideoBars>();
}

void VideoBars::awake()
{
    shade = &box(node(), "Shade").add<CanvasGroup>();
    scrim(shade->node(), "Top", Anchor::topStretch, shadeHeight);
    scrim(shade->node(), "Bottom", Anchor::bottomStretch, shadeHeight);
    buildTopRegion();
    buildCenterRegion();
    buildBottomRegion();
    videoControlsTimer.init("Video Controls Show Timer", secondsShown, 0, [this](Timer&) {
        // `showPlaying` starts the timer even while the bars are hidden, and then there is nothing
        // to slide away.
        if (areRegionsShown)
            showRegions(false);
    });
}

void VideoBars::buildTopRegion()
{
    topRegion = &region(node(), "Top Region", Anchor::topStretch, Theme::gap + Theme::gap / 2);
    leadingButtons = &buttonRow(*topRegion, "Leading");
    title = &overVideo(label(*topRegion, "Video Title", Theme::heading, {Anchor::left, {0, Theme::touchTarget}}));
    title->overflow = Text::Overflow::ellipsis;
    // The title takes all the width that the buttons leave, which pushes the trailing row to the
    // far end. A longer title is cut with an ellipsis.
    title->node().add<LayoutItem>().flex = 1;
    trailingButtons = &buttonRow(*topRegion, "Trailing");
    volume = &iconButton(*trailingButtons, "Volume", Icon::volumeOn, {Anchor::left}, {*this, [this] { toggleMute(); }});
}

void VideoBars::buildCenterRegion()
{
    const auto togglePlay = [this] {
        if (model)
            model->togglePlay();
    };
    Node& center = box(node(), "Center Region");
    centerGroup = &center.add<CanvasGroup>();
    ThemedButton& button =
        iconButton(center, "Play Pause", Icon::pause, {Anchor::center, Vec2(playButtonSize)}, {*this, togglePlay});
    // The button's own caption gives way to two icons stacked on its face, which `showPlaying`
    // fades and scales separately.
    button.caption->node().setActive(false);
    pause = &icon(button.face->node(), "Pause", Icon::pause, {}, playIconSize);
    play = &icon(button.face->node(), "Play", Icon::play, {}, playIconSize);
    // Both icons start active, so the play icon is made transparent to leave just the pause icon
    // in view until the first `showPlaying`.
    play->color.a = 0;
}

void VideoBars::buildBottomRegion()
{
    bottomRegion = &region(node(), "Bottom Region", Anchor::bottomStretch, Theme::margin);
    const Place time{Anchor::left, {timeWidth, Theme::touchTarget}};
    current = &overVideo(label(*bottomRegion, "Elapsed", Theme::centered(Theme::caption), time));

    Node& scrubber = box(*bottomRegion, "Scrubber", time);
    // The scrubber fills what the two times of fixed width leave between them.
    scrubber.add<LayoutItem>().flex = 1;
    scrubber.add<HitArea>();
    auto& trigger = scrubber.add<EventTrigger>();
    // Panning is off from touch to release, so that a finger dragged along the scrubber does not
    // turn the view as well.
    trigger.addListener(PointerEventType::down, *this, [] { post<Notify::ChangePanMode>(false); });
    trigger.addListener(PointerEventType::up, *this, [] { post<Notify::ChangePanMode>(true); });
    // Only the drawn line is this thin; the scrubber around it keeps the full touch height.
    const Place line{Anchor::middleStretch, {0, trackHeight}};
    Node& track = shape(scrubber, "Track", Theme::text.withAlpha(0.3f), line, Image::fullyRound).node();
    scrubberSlider = &track.add<Slider>();
    scrubberSlider->fill = shape(track, "Progress", Theme::accent, {}, Image::fullyRound).node().rect();

    duration = &overVideo(label(*bottomRegion, "Remaining", Theme::centered(Theme::caption), time));
}

} // namespace Kesto::MVC
