#include "vr/hotspot/Hotspot3DUIView.h"

#include "core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "input/gaze/GazeClick.h"
#include "input/gaze/Reticle.h"
#include "playback/VideoUIModel.h"

namespace Kesto::MVC {

namespace {

/// Of the panel of a hotspot steeply above or below, which stands before the visitor: as far out as every hotspot.
constexpr float overheadDistance = 4;
/// Along the ground, under which a hotspot's panel stands before the visitor: half the hotspots' distance, so a hotspot
/// more than 60 degrees above or below. Stood at such a hotspot's ground position, the content, a unit above the
/// panel's foot, would sit over 26 degrees above the level look, nearly twice as steep as at the usual distance, and
/// the panel, scaled down with its distance, would be under half its usual size and hang near the visitor's head.
constexpr float steepGroundDistance = overheadDistance / 2;
/// The content's middle, in the world: above the panel's foot, which stands level with its hotspot.
constexpr float contentHeight = 1;
/// The root is scaled to this at its distance, at which text and medium together span 48 degrees in either arrangement.
constexpr float unitsPerDegree = 170;
/// From the medium's centre to that of the whole.
constexpr float middleOfBoth = 1500;
constexpr Vec2 mediaSize{2500, 1700};
constexpr float mediaCorner = 50;
constexpr float closeButtonDrop = 800;

/// A page's largest size in the theme's units, and the content's units in one of those. Beside a medium its text starts
/// out a degree tall.
struct PageFormat {
    Vec2 size;
    float scale;
};
constexpr float pageMargin = 14;
constexpr float paragraphGap = 4;
constexpr PageFormat besideMedia{{176, 172}, 11.5f};
constexpr PageFormat alone{{380, 240}, 8};

} // namespace

void Hotspot3DUIView::buildTemplate()
{
    Node& canvas = node().addChild("Content");
    canvas.add<Canvas>(Canvas::Space::world, panelSortingOrder);
    content = &canvas.add<CanvasGroup>();
    growBox = &shape(canvas, "Grow Box", Theme::panel, {Anchor::center}, mediaCorner);
    buildMediaPanel();
    buildTextPanel();
    const Completion close(*this, [this] { dismiss(); });
    closeButton = &hotspotButton(canvas, "Close", Icon::close, {Anchor::center, Vec2(720)}, close).node();
    buildPanoPanel();
}

void Hotspot3DUIView::buildMediaPanel()
{
    Node& root = box(content->node(), "Media Panel", {Anchor::center, mediaSize});
    mainPanel = &root.add<CanvasGroup>();
    root.add<HitArea>();
    onHover(root, *this, [this](bool isOver) {
        if (isOver)
            moveContent(false);
    });

    photo = &assetPicture(root, "Photo", {Anchor::center}, mediaCorner);
    mediaShape = &photo->node().add<AspectFitter>();
    video = &box(photo->node(), "Video").add<RawImage>();
    video->cornerRadius = mediaCorner;
    video->raycastTarget = false;

    const auto withVideo = [this](void (VideoUIModel::*action)() const) {
        return Completion(*this, [this, action] {
            if (model && model->videoUIModel)
                (*model->videoUIModel.*action)();
        });
    };
    videoControls = &box(root, "Video Controls", {Anchor::bottom, {}, {0, -120}}).add<HotspotVideoButtons>();
    videoControls->build(
        withVideo(&VideoUIModel::toggleMute), withVideo(&VideoUIModel::togglePlay), {*this, [this] { dismiss(); }});
    focusCollider = &root.add<BoxCollider>(Vec3(mediaSize + Vec2(0, 700), 0));
}

void Hotspot3DUIView::buildTextPanel()
{
    Node& root = box(content->node(), "Text Panel", {Anchor::center});
    textPanel = &root.add<CanvasGroup>();
    onHover(root, *this, [this](bool isOver) {
        if (isOver)
            moveContent(true);
    });

    page = &panel(root, "Page", {Anchor::center}).node();
    textScrollRect = &scrollingColumn(*page, "Text", {.inset = Vec2(pageMargin)}, paragraphGap);
    textScrollRect->node().tag = Tag::nonInteractive;
    title = &paragraph(textScrollRect->content->node(), "Title", Theme::heading);
    descriptionText = &paragraph(textScrollRect->content->node(), "Description", Theme::body);
    descriptionText->isRichText = true;
    moreBelow = &scrim(*page, "More Below", Anchor::bottomStretch, moreBelowHeight, 1);

    // On the page's edges, half outside it.
    const auto scrollBox = [this](std::string name, Icon arrow, Anchor edge, float direction) {
        Node& zone = PanelButton::make(*page, std::move(name), arrow, {edge, Vec2(24), {0, -14}}, {}).node();
        zone.layer = Layer::noFuze;
        onHover(zone, *this, [this, direction](bool isOver) {
            // A text alone never comes forward, which is where the others take their speed.
            if (isOver && !hasMedia())
                setScrollSpeed();
            scrollDirection = isOver ? direction : 0;
        });
        return &zone;
    };
    scrollUpBox = scrollBox("Scroll Up", Icon::chevronUp, Anchor::top, -1);
    scrollDownBox = scrollBox("Scroll Down", Icon::chevronDown, Anchor::bottom, 1);
}

void Hotspot3DUIView::buildPanoPanel()
{
    Node& canvas = panelCanvas(node(), "Panorama Caption", 34);
    panoPanel = &canvas.add<CanvasGroup>();
    Node& card = panel(canvas, "Card", {Anchor::center, {440, 152}}).node();
    panoTitle = &label(card, "Title", Theme::centered(Theme::title), {Anchor::topStretch, {0, 32}, {24, 16}});
    panoDescription = &label(card, "Description", Theme::centered(Theme::body), Place::within(24, 52, 24, 10));
    panoDescription->verticalAlignment = Text::VerticalAlignment::top;
    panoDescription->isRichText = true;
    hotspotButton(canvas, "Close", Icon::close, {Anchor::center, Vec2(64), {0, -124}}, {*this, [this] { dismiss(); }});
}

void Hotspot3DUIView::layOutContent()
{
    const Vec3 level = model->worldCoordinates * Vec3(1, 0, 1);
    Vec3 direction = normalized(level);
    float distance = glm::length(level);
    // A hotspot straight above or below gives no way along the ground, and a steep one too short a way: the panel
    // stands before the visitor instead, as far out as the hotspots are.
    if (distance < steepGroundDistance) {
        direction = fromEuler({0, core().globalState.headOrientationHF.value().y, 0}) * Vec3(0, 0, 1);
        distance = overheadDistance;
    }
    node().localPosition = direction * distance;
    node().localRotation = lookRotation(direction);
    node().localScale = Vec3(distance * glm::radians(1.0f) / (unitsPerDegree * contentScale));

    const PageFormat& format = hasMedia() ? besideMedia : alone;
    const float width = format.size.x - 2 * pageMargin;
    const float textHeight = title->preferredSize(width).y + paragraphGap + descriptionText->preferredSize(width).y;
    const Vec2 pageSize(format.size.x, std::min(format.size.y, textHeight + 2 * pageMargin));
    page->rect().sizeDelta = pageSize;
    page->localScale = Vec3(format.scale);

    const float middle = hasMedia() ? middleOfBoth : 0;
    content->node().localPosition = {-middle * contentScale, contentHeight / node().localScale.y, 0};
    content->node().rect().sizeDelta = hasMedia() ? mediaSize : pageSize * format.scale;
    closeButton->rect().anchoredPosition = {0, -content->node().rect().size().y * scaleAmount / 2 - closeButtonDrop};
}

} // namespace Kesto::MVC
