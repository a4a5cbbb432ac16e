/*
 * Builds a hotspot's card once, then fades, slides and shifts it. `build` stacks the words from
 * the top down, each line starting where the one before ended. `show` and `hide` flip one flag and
 * go through `fade`, whose tweens share an owner so that the next call can end them together. The
 * panorama turns under an owner of its own, since a fade must not stop it. `updateParallax` moves
 * other nodes than the slides do, so both can run at once.
 */
#include "elements/hotspot/HotspotPreview.h"

#include "core/Cadence.h"
#include "elements/hotspot/HotspotIcon.h"
#include "elements/hotspot/HotspotModel.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Mask.h"
#include "input/triggers/KestoEventTrigger.h"
#include "presentation/widgets/AssetPicture.h"

namespace Kesto::MVC {

using QKContent::MediaType;

namespace {

constexpr float width = 216;
constexpr float pictureHeight = 122;
constexpr float cornerRadius = 1.5f * Theme::cornerRadius;
constexpr float padding = 14;
/// The canvas units to one unit of parallax or slide.
constexpr float reach = 40;
// 4 canvas units, the way a line of text travels while it fades.
constexpr float slide = 0.1f * reach;
constexpr float secondsPerTurn = 30;

std::shared_ptr<AssetIdentifier> pictureOf(const HotspotModel& model)
{
    switch (model.mediaType) {
    case MediaType::video:
        return model.videoCoverAssetIdentifier;
    case MediaType::photo:
        return model.photoAssetIdentifier;
    default:
        return model.panoramaAssetIdentifier;
    }
}

} // namespace

HotspotPreview& HotspotPreview::build(Node& canvas, const HotspotModel& model)
{
    const bool hasPicture = model.video || model.photo || model.panorama;
    // The icon's middle is the origin, so a card with a picture starts 122 higher and the picture
    // ends at the icon's middle.
    const float above = hasPicture ? pictureHeight : 0;

    Node& card = box(canvas, "Preview", {Anchor::top, {width, 0}, {0, -above}});
    auto& self = card.add<HotspotPreview>();
    self.shadow = &shape(card, "Shadow", Color::black(0), Place::within(2, 8, 2, -8), cornerRadius);
    self.shadow->softness = 28;

    Node& face = panel(card, "Card").node();
    face.get<Image>()->cornerRadius = cornerRadius;
    self.face = &face.add<CanvasGroup>();
    self.face->alpha = 0;
    if (hasPicture) {
        self.clickTrigger = &face.add<KestoEventTrigger>();
        self.asset = pictureOf(model);
        self.buildPicture(face, model.mediaType == MediaType::panorama);
    }

    shape(face, "Frame", Color::white(0.35f), {}, cornerRadius).outlineWidth = 1;

    // The words clear the icon's lower half and a gap of 10: they start at 122 + 21 + 10 = 153
    // under a picture, and at 31 without one.
    float bottom = above + HotspotIcon::diameter / 2 + 10;
    bottom =
        self.addLine(label(card, "Title", Theme::centered(Theme::strong), {}, model.title), bottom, 2, {0.5f, 0.25f});
    // Without a picture the description gets up to five lines, with a photo three; a video or a
    // panorama has the title alone.
    if (!model.description.empty() && (!hasPicture || model.mediaType == MediaType::photo)) {
        Text& description = label(card, "Description", Theme::centered(Theme::caption), {}, model.description);
        description.isRichText = true;
        description.color = Theme::secondaryText;
        bottom = self.addLine(description, bottom + 3, hasPicture ? 3 : 5, {0.75f, 0.35f});
    }
    // Known only now that the lines are measured.
    card.rect().sizeDelta.y = bottom + padding;
    card.setActive(false);
    return self;
}

void HotspotPreview::buildPicture(Node& card, bool isPanorama)
{
    card.add<Mask>(cornerRadius);
    picture = &assetPicture(card, "Picture", {Anchor::topStretch, {0, pictureHeight}});
    if (isPanorama) {
        picture->fit = Image::Fit::stretch;
        picture->material = std::make_shared<Material>("PanoramaWindow");
        picture->material->setFloat("_FOV", 100);
        picture->material->setFloat("_Aspect", width / pictureHeight);
    }

    // Clips the gleam, which the parallax carries ten times as far as the shadow.
    picture->node().add<Mask>();
    Image& gleam =
        shape(picture->node(), "Shine", Color::white(0.14f), {Anchor::center, Vec2(130), {-50, 50}}, Image::fullyRound);
    gleam.softness = 110;
    shine = &gleam.node();
}

/// Returns how far below the card's top the text ends.
float HotspotPreview::addLine(Text& text, float top, int maxLines, Vec2 parallax)
{
    constexpr float textWidth = width - 2 * padding;
    // Longer text adds no height beyond `maxLines`, so the next line and the card's end stay
    // within bounds.
    const float tallest = float(maxLines) * text.style.size * text.style.lineHeight;
    const float height = std::min(text.preferredSize(textWidth).y, tallest) + 1;
    // The holder takes the parallax, and the text slides within it.
    Node& holder = box(node(), text.node().name + " Holder", {Anchor::top, {textWidth, height}, {0, top}});
    text.node().setParent(holder);
    lines.push_back({&holder.add<CanvasGroup>(), &text, parallax});
    return top + height;
}

void HotspotPreview::loadPicture()
{
    if (picture)
        picture->load(asset);
}

void HotspotPreview::releasePicture()
{
    if (picture)
        picture->clear();
}

void HotspotPreview::show()
{
    // A second call would throw the words back to the start of their slide.
    if (std::exchange(isShowingPreview, true))
        return;
    node().setActive(true);
    for (const Line& line : lines) {
        // Where `fade(0, ...)` leaves them. After a `hide` cut short the words start over from
        // here, while the face goes on from the alpha it had reached.
        line.text->node().localPosition.y = -slide;
        line.holder->alpha = 0;
    }
    fade(1, Cadence::quick);
    turnPanorama();
}

void HotspotPreview::hide(Completion onHidden)
{
    if (!std::exchange(isShowingPreview, false))
        return;
    fade(0, 0);
    // Must follow `fade`, which drops all that `transition` holds. It waits as long as the fades
    // last, so the panorama turns until it is out of sight.
    delayedCall(transition, Cadence::longer, [this, onHidden = std::move(onHidden)] {
        node().setActive(false);
        turning.dropCallbacks();
        onHidden();
    });
}

void HotspotPreview::fade(float alpha, float textDelay)
{
    transition.dropCallbacks();
    // Follows the flag and not the alpha, so a card that is fading out stops taking the pointer at
    // once. The flag has to be set before this call.
    face->blocksRaycasts = isShowingPreview;
    tween(transition, face->alpha, alpha, Cadence::longer);
    tween(transition, shadow->color.a, alpha / 2, Cadence::longer);
    for (const Line& line : lines) {
        tween(transition, line.holder->alpha, alpha, Cadence::longer).delay(textDelay);
        // Ends at 0 for an alpha of 1, and at -4 for an alpha of 0.
        tween(transition, line.text->node().localPosition.y, (alpha - 1) * slide, Cadence::longer).delay(textDelay);
    }
    if (Material* window = panoramaWindow()) {
        tweenValue(transition, window->getFloat("_Alpha"), alpha, Cadence::longer,
            [window](float step) { window->setFloat("_Alpha", step); });
    }
}

void HotspotPreview::turnPanorama()
{
    Material* window = panoramaWindow();
    if (!window)
        return;
    // The turning of a `hide` cut short is still running, and two of them would both set the yaw.
    turning.dropCallbacks();
    // 12 degrees a second. Linear, and ending on the angle it began with, so the loop shows no
    // seam.
    tweenValue(turning, 0, 360, secondsPerTurn, [window](float yaw) { window->setFloat("_Yaw", yaw); })
        .ease(Ease::linear)
        .loops(Tween::forever);
}

Material* HotspotPreview::panoramaWindow() const
{
    // Null tells the callers that there is no panorama to fade or turn.
    return picture ? picture->material.get() : nullptr;
}

void HotspotPreview::updateParallax(Vec2 offsetFromGaze)
{
    // An offset of (0.1, 0.1) gives a shift of (4, 4): the card moves by (2, 1), the shadow by (4,
    // 4) within it and the gleam by (40, 40).
    const Vec2 shift = offsetFromGaze * reach;
    node().localPosition = Vec3(shift * Vec2(0.5f, 0.25f), 0);
    if (!picture)
        return;
    shadow->node().localPosition = Vec3(shift, 0);
    shine->localPosition = Vec3(shift * 10.0f, 0);
    for (const Line& line : lines)
        line.holder->node().localPosition = Vec3(shift * line.parallax, 0);
}

} // namespace Kesto::MVC
