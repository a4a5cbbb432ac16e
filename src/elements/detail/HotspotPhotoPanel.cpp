/*
 * Shows a photo that arrives asynchronously, under a caption that can be hidden, expanded and
 * scrolled. show() fills in the texts and starts the load, and onPhotoArrived() swaps the loading
 * ring for the picture. The caption's state lives in two flags that taps flip, with tweens
 * bringing the widgets after them; resetCaption() sets flags and widgets together, without
 * animation.
 */
#include "elements/detail/HotspotPhotoPanel.h"

#include "core/Cadence.h"
#include "elements/detail/HotspotTextCard.h"
#include "elements/hotspot/HotspotModel.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/ScrollView.h"
#include "kernel/Unicode.h"
#include "presentation/widgets/LoadingRing.h"

namespace Kesto::MVC {

using Theme::gap;
using Theme::margin;
using Theme::touchTarget;

namespace {

/// Characters of description.
constexpr std::size_t moreButtonThreshold = 75;
// Width over height, used when the loaded picture can't tell its own.
constexpr float placeholderAspect = 1.5f;
constexpr float collapsedHeight = 105;
/// What an expanded caption leaves free for the close button.
constexpr float headroom = 80;
constexpr float captionWidth = 560;
constexpr float moreLessWidth = 80;
constexpr float tintAlpha = 0.7f;

} // namespace

HotspotPhotoPanel& HotspotPhotoPanel::build(Node& parent)
{
    Node& root = box(parent, "Photo Panel");
    auto& self = root.add<HotspotPhotoPanel>();
    tapArea(box(root, "Caption Toggle"), {self, [&self] { self.showHideDescription(); }});
    self.imageContent = &assetPicture(root, "Photo", {Anchor::center});
    self.imageFitter = &self.imageContent->node().add<AspectFitter>();
    self.ring = &loadingRing(root);
    self.buildCaption();
    return self;
}

void HotspotPhotoPanel::buildCaption()
{
    Node& caption = box(node(), "Caption");
    captionGroup = &caption.add<CanvasGroup>();
    scrim(caption, "Scrim", Anchor::bottomStretch, 2 * collapsedHeight, 1);
    textTint = &shape(caption, "Tint", Theme::ink);
    captionBox = &box(caption, "Caption Box", {Anchor::bottom, {captionWidth, collapsedHeight}});

    title = &label(*captionBox, "Title", Theme::heading, {Anchor::topStretch, {0, touchTarget}});
    title->overflow = Text::Overflow::ellipsis;
    title->shadow = Theme::textShadow;
    buildMoreLess();

    descriptionScroll = &scrollingColumn(*captionBox, "Text", Place::within(0, touchTarget - 4, 0, 0));
    Node& content = descriptionScroll->content->node();
    content.get<LayoutGroup>()->padding.bottom = margin;
    description = &descriptionParagraph(content);
    description->shadow = Theme::textShadow;
    textMinFade = &scrim(caption, "Last Line Fade", Anchor::bottomStretch, 2 * margin, 1);
}

void HotspotPhotoPanel::buildMoreLess()
{
    moreLess = &box(*captionBox, "More", {Anchor::topRight, {moreLessWidth, touchTarget}});
    tapArea(*moreLess, {*this, [this] { toggleMoreLess(); }});
    moreLessText = &label(*moreLess, "Word", Theme::aligned(Theme::button, TextAlignment::right),
        Place::within(0, 0, Theme::iconSize, 0));
    moreLessText->shadow = Theme::textShadow;
    descriptionArrow = &icon(*moreLess, "Arrow", Icon::chevronUp, {Anchor::right, Vec2(Theme::iconSize)}).node();
    // The arrow turns by half a circle in toggleMoreLess(), and with a central pivot it does so on
    // the spot.
    movePivot(*descriptionArrow, Vec2(0.5f));
}

void HotspotPhotoPanel::show(const HotspotModel& hotspot)
{
    node().setActive(true);
    title->text = hotspot.title;
    description->text = hotspot.description;
    // Counts code points, not bytes, so an accented letter that takes two bytes in UTF-8 counts
    // once. The comparison is strict: 75 give no button, 76 do. Markup in the description counts
    // too.
    const bool isLong = Helpers::toCodePoints(hotspot.description).size() > moreButtonThreshold;
    moreLess->setActive(isLong);
    // Keeps the title clear of the button: in a caption 560 wide it gets 560 - 80 = 480 beside
    // "More", and the full width without it.
    title->node().rect().setOffsets({0, -touchTarget}, {isLong ? -moreLessWidth : 0, 0});
    // A title alone sinks to the foot of the screen.
    captionBox->rect().anchoredPosition.y = hotspot.description.empty() ? touchTarget + gap - collapsedHeight : 0;

    // Transparency and ring are set before the load starts, so that they can't undo what
    // onPhotoArrived() does, however soon it is called.
    imageContent->color.a = 0;
    ring->show();
    imageContent->load(hotspot.photoAssetIdentifier, {*this, [this] { onPhotoArrived(); }});
}

void HotspotPhotoPanel::onPhotoArrived()
{
    ring->hide();
    imageFitter->aspectRatio = imageContent->aspectRatio().value_or(placeholderAspect);
    fadeTo(*imageContent, 1, Cadence::quick);
}

void HotspotPhotoPanel::clear()
{
    ring->hide();
    // A fade left running would go on changing the alpha after show() has set it to zero for the
    // next photo.
    killTweens(*imageContent);
    imageContent->clear();
}

void HotspotPhotoPanel::resetCaption()
{
    // Both animations must end before the values below are set, or they would overwrite them on
    // their next step.
    expansion.kill();
    killTweens(*captionGroup);
    isTextVisible = true;
    isDescriptionFull = false;
    captionGroup->alpha = 1;
    captionBox->rect().setHeight(collapsedHeight);
    textTint->color.a = 0;
    textMinFade->color.a = 1;
    descriptionArrow->localRotation = Quat();
    moreLessText->text = "More";
    setDescriptionScrolls(false);
}

void HotspotPhotoPanel::showHideDescription()
{
    isTextVisible = !isTextVisible;
    // A tap during a fade turns it round from the alpha it has reached.
    killTweens(*captionGroup);
    fadeTo(*captionGroup, isTextVisible ? 1 : 0, Cadence::quick);
}

void HotspotPhotoPanel::toggleMoreLess()
{
    isDescriptionFull = !isDescriptionFull;
    const bool full = isDescriptionFull;
    // Scrolling is switched on before the caption grows but off only after it has shrunk, because
    // switching it off jumps to the top, which would show while the text is still open.
    if (full)
        setDescriptionScrolls(true);

    // On a panel 400 high the expanded caption gets 400 - 80 = 320, and it always collapses to
    // 105. The size is read at each tap, so it follows the panel.
    const float height = full ? node().rect().size().y - headroom : collapsedHeight;
    expansion.kill();
    expansion = sequence(*this)
                    .append(sizeTo(*captionBox, {captionWidth, height}, Cadence::normal))
                    .join(fadeTo(*textTint, full ? tintAlpha : 0, Cadence::normal))
                    .join(fadeTo(*textMinFade, full ? 0 : 1, Cadence::normal))
                    .join(rotateTo(*descriptionArrow, {0, 0, full ? 180 : 0}, Cadence::normal));
    // The word changes only when the movement is over. `full` is the direction this sequence was
    // started with, whatever the flag says by then.
    expansion.onComplete(*this, [this, full] {
        moreLessText->text = full ? "Less" : "More";
        setDescriptionScrolls(full);
    });
}

void HotspotPhotoPanel::setDescriptionScrolls(bool scrolls)
{
    descriptionScroll->setEnabled(scrolls);
    // A collapsed caption has to show the beginning of the text, since it can't be scrolled back
    // to it.
    if (!scrolls)
        descriptionScroll->scrollTo(0);
}

} // namespace Kesto::MVC
