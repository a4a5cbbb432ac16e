/*
 * Builds and drives the button that floats over a video plane: a disc that stacks three pictograms
 * and a loading ring, with a progress track below it. The build step leaves everything hidden;
 * placing it sets a base scale, which the viewer's gaze then reduces. The opacity of each icon and
 * that of the whole group are faded separately, so the icon can follow the video while the group
 * is hidden or on its way in or out.
 */
#include "elements/positional/PlaneControls.h"

#include "core/Cadence.h"
#include "elements/ElementLooks.h"
#include "engine/tween/Tween.h"
#include "input/triggers/KestoEventTrigger.h"
#include "presentation/widgets/LoadingRing.h"

namespace Kesto::MVC {

using Notify::VideoState;

namespace {

constexpr float positionMultiplier = 20;
constexpr float diameter = 52;
constexpr float lingerSeconds = 2;

} // namespace

PlaneControls& PlaneControls::build(Node& parent)
{
    Node& canvas = worldCanvas(parent, "Controls", 1);
    auto& self = canvas.add<PlaneControls>();
    self.videoPlayControls = &canvas.add<CanvasGroup>();

    Image& disc =
        shape(canvas, "Button", Theme::ink.withAlpha(0.72f), {Anchor::center, Vec2(diameter)}, Image::fullyRound);
    disc.raycastTarget = true;
    disc.hitMargin = Theme::gap / 2;
    self.videoControlTrigger = &disc.node().add<KestoEventTrigger>();
    const auto addIcon = [&](const char* name, Icon pictogram) {
        Text& glyph = icon(disc.node(), name, pictogram, {}, Theme::ringSize);
        // The pictograms start transparent; `setControlIcon` later brings up one of them at most.
        glyph.color.a = 0;
        return &glyph;
    };
    self.playIcon = addIcon("Play", Icon::play);
    self.pauseIcon = addIcon("Pause", Icon::pause);
    self.replayIcon = addIcon("Replay", Icon::replay);
    self.loadingIcon = &loadingRing(disc.node());

    // 52 + 12 makes the track 64 wide against the disc's 52, and -52 / 2 - 10 puts it 36 below the
    // disc's middle.
    const Place below{Anchor::center, {diameter + 12, 6}, {0, -diameter / 2 - 10}};
    Image& track = shape(canvas, "Track", Theme::panel, below, Image::fullyRound);
    self.progressBar = &shape(track.node(), "Progress", Theme::accent, {Anchor::fill, {}, Vec2(1)}, Image::fullyRound);
    self.progressBar->fillMethod = Fill::Method::horizontal;
    self.progressBar->fillAmount = 0;

    self.hide();
    return self;
}

void PlaneControls::setVideoControlPosition(Vec3 onPlane)
{
    // Placing comes first, because `fullScale` measures the position that the node has by then.
    placeFacingViewer(node(), onPlane * positionMultiplier);
    node().localScale = Vec3(fullScale());
}

void PlaneControls::updateControlSize()
{
    const auto offset = offsetFromGaze(node());
    // An offset of 0 gives the full scale and one of 0.5 gives 1 - 0.3 * 0.5 = 0.85 of it. Farther
    // out, or without an offset, the last scale stays.
    if (offset && std::abs(offset->x) <= 0.5f)
        node().localScale = Vec3(fullScale() * (1 - 0.3f * std::abs(offset->x)));
}

float PlaneControls::fullScale() const
{
    return glm::length(node().localPosition) * canvasUnit;
}

void PlaneControls::setControlIcon(VideoState state)
{
    // Once set it stays set, so states that reach the default case of `iconFor` show replay from
    // then on instead of play. It must be updated before `iconFor` is asked.
    hasCompleted |= state == VideoState::completed;
    const Text* shown = iconFor(state);
    for (Text* glyph : {playIcon, pauseIcon, replayIcon}) {
        killTweens(*glyph);
        fadeTo(*glyph, glyph == shown ? 1 : 0, glyph == shown ? Cadence::quick : Cadence::quicker);
    }
    if (state == VideoState::buffering)
        loadingIcon->show();
    else
        loadingIcon->hide();
}

Text* PlaneControls::iconFor(VideoState state) const
{
    switch (state) {
    case VideoState::buffering:
        return nullptr;
    case VideoState::ready:
    case VideoState::playing:
        return pauseIcon;
    case VideoState::paused:
        return playIcon;
    default:
        return hasCompleted ? replayIcon : playIcon;
    }
}

void PlaneControls::show(std::function<bool()> shouldLeave)
{
    node().setActive(true);
    // This also drops a fade-out that still waits from an earlier call, so the lingering starts
    // anew.
    killTweens(*videoPlayControls);
    fadeTo(*videoPlayControls, 1, Cadence::normal).onComplete(*this, [this, shouldLeave = std::move(shouldLeave)] {
        // Asked when the fade-in has ended, not when `show` was called. On a no, the controls stay
        // up until something else hides them.
        if (shouldLeave())
            fadeTo(*videoPlayControls, 0, Cadence::normal).delay(lingerSeconds).onComplete(*this, [this] { hide(); });
    });
}

void PlaneControls::hide()
{
    killTweens(*videoPlayControls);
    videoPlayControls->alpha = 0;
    node().setActive(false);
}

} // namespace Kesto::MVC
