/*
 * Builds both looks of the splash, the logo and the cover, under one stretched node. Each look
 * starts inactive, and the view switches on the one it needs. The parts are adopted by presets,
 * whose portrait values are then changed one by one where they differ; the view loads them when
 * the screen turns.
 */
#include "phone/splash/SplashScreenView.h"

#include "engine/render/Material.h"
#include "presentation/widgets/AssetPicture.h"
#include "presentation/widgets/LoadingRing.h"

namespace Kesto::MVC {

namespace {

/// The cover pans an eighth of its width to either side, and must still fill the screen.
constexpr float coverOverhang = 1.0f / 6;

TextStyle displayStyle()
{
    TextStyle style = Theme::centered(Theme::title);
    style.size *= 1.5f;
    return style;
}

Image& buildLogo(Node& parent, const Place& place)
{
    Image& mark = shape(parent, "Logo", Color::white(), place);
    mark.material = std::make_shared<Material>("Logo");
    mark.material->setColor("_Near", Theme::accent);
    mark.material->setColor("_Far", Theme::on);
    // A child of the mark, so that it scales and fades along with it.
    label(mark.node(), "Wordmark", displayStyle(), {Anchor::bottom, {200, 48}, {0, -56}}, "Kesto");
    return mark;
}

} // namespace

void SplashScreenView::buildTemplate()
{
    node().rect().stretch();
    node().add<HitArea>();
    buildLogoLook();
    buildCoverLook();
}

void SplashScreenView::buildLogoLook()
{
    Node& look = box(node(), "Logo Look");
    look.setActive(false);
    pellmarkSplashRoot.adopt(look);
    // Black, so that it melts into the bars beside a portrait screen in a wide window.
    background.adopt(shape(look, "Background", Color::black()));

    logo.adopt(buildLogo(look, {Anchor::center, Vec2(104), {0, 56}}));
    logo.portrait.anchoredPosition.y = 88;
    // Fades the mark and the wordmark as one. The status and the version are outside the group and
    // need fades of their own.
    logoGroup = &logo->node().add<CanvasGroup>();

    statusMessage.adopt(label(look, "Status", Theme::centered(Theme::body), {Anchor::center, {320, 24}, {0, -88}}));
    versionName.adopt(
        label(look, "Version", Theme::centered(Theme::caption), {Anchor::bottom, {320, 16}, {0, Theme::margin}}));
    versionName.portrait.anchoredPosition.y = 2 * Theme::margin;
}

void SplashScreenView::buildCoverLook()
{
    Node& look = box(node(), "Cover Look");
    look.setActive(false);
    coverImageSplashRoot.adopt(look);
    coverImageCanvasGroup = &look.add<CanvasGroup>();
    shape(look, "Backdrop", Color::black());

    coverPicture = &assetPicture(look, "Cover");
    // A sixth of the screen on either side makes the picture 4/3 of its width. An eighth of that
    // is again a sixth of the screen, so at each end of the pan the edges just meet.
    coverPicture->node().rect().anchorMin.x = -coverOverhang;
    coverPicture->node().rect().anchorMax.x = 1 + coverOverhang;
    coverImageComponent.adopt(*coverPicture);
    scrim(look, "Shade", Anchor::bottomStretch, 480, 0.9f);

    Text& title = label(look, "Institution", displayStyle(), {Anchor::bottomStretch, {0, 136}, {64, 96}});
    title.verticalAlignment = Text::VerticalAlignment::bottom;
    title.shadow = Theme::textShadow;
    institutionTitle.adopt(title);
    institutionTitle.portrait.anchoredPosition.y = 144;
    // Under stretched anchors the width is relative: in portrait the title is three margins
    // narrower than its parent.
    institutionTitle.portrait.sizeDelta = {-3 * Theme::margin, 216};
    institutionTitle.portrait.fontSize = 28;

    ring = &loadingRing(look, {Anchor::bottom, Vec2(Theme::ringSize), {0, 40}});
    loadingIcon.adopt(*ring);
    loadingIcon.portrait.anchoredPosition.y = 88;
}

} // namespace Kesto::MVC
