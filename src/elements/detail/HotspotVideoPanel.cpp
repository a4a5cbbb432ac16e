/*
 * Connects a hotspot's player to a texture on the phone screen, with a cover, a loading ring and
 * control bars around it. show() prepares texture and bars before it asks for playback, and its
 * handlers live in `showing`, which both close() and clear() empty. update() swaps the cover for
 * the video according to what the texture holds.
 */
#include "elements/detail/HotspotVideoPanel.h"

#include "core/Core.h"
#include "elements/hotspot/HotspotModel.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/RawImage.h"
#include "presentation/widgets/AssetPicture.h"
#include "presentation/widgets/LoadingRing.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

constexpr float usualAspect = 16.0f / 9;
/// Around the play button.
constexpr float ringSize = 76;

} // namespace

HotspotVideoPanel& HotspotVideoPanel::build(Node& parent)
{
    Node& root = box(parent, "Video Panel");
    auto& self = root.add<HotspotVideoPanel>();
    tapArea(box(root, "Controls Toggle"), {self, [&self] { self.bars->toggleRegions(); }});

    Node& picture = box(root, "Picture", {Anchor::center});
    self.frame = &picture.add<AspectFitter>();
    self.cover = &assetPicture(picture, "Cover");
    self.videoImage = &box(picture, "Video").add<RawImage>();
    // Otherwise the picture would take the taps meant for the controls toggle.
    self.videoImage->raycastTarget = false;
    self.ring = &loadingRing(root, {Anchor::center, Vec2(ringSize)});
    self.ring->outlineWidth = 3;

    self.bars = &videoBars(root);
    self.closeButton = &iconButton(*self.bars->trailingButtons, "Close", Icon::close, {Anchor::left}, {});
    return self;
}

void HotspotVideoPanel::show(const HotspotModel& hotspot)
{
    node().setActive(true);
    player = hotspot.videoPlayer;
    cover->load(hotspot.videoCoverAssetIdentifier);
    // A fresh texture is empty, so update() keeps the cover up until this video has delivered a
    // frame.
    videoImage->texture = Texture::make();
    bars->bind(hotspot.videoUIModel);
    bars->setTitle(hotspot.title);
    bars->placeRegions(false);
    addHandler<StateChanged>(showing, [this](StateChanged& note) { handleStateChanged(note); });

    auto& viewMode = core().globalState.viewMode;
    // Coming back to phone mode only claims the picture again. Play is not posted here, so the
    // switch doesn't ask for another start.
    viewMode.addObserver(showing, [this](ViewMode mode) {
        if (mode == ViewMode::phone)
            post<SetRenderer>(RenderType::flat2D, nullptr, videoImage->texture);
    });
    if (viewMode == ViewMode::phone)
        compose<SetRenderer>(RenderType::flat2D, nullptr, videoImage->texture).append<Play>(player, 0.0f).post();
}

void HotspotVideoPanel::close(Completion onCanceled)
{
    // Must come before the cancellation: handleStateChanged() would otherwise hear of it, and a
    // final state brings the bars back.
    showing.dropCallbacks();
    // Runs once the bars have left, and `onCanceled` in turn waits until the cancelled state has
    // been delivered.
    const auto cancel = [this, onCanceled] {
        compose<StateChanged>(player, VideoState::canceled).onCompletion(*this, [onCanceled] { onCanceled(); }).post();
    };
    bars->showRegions(false, {*this, cancel});
}

void HotspotVideoPanel::clear()
{
    showing.dropCallbacks();
    post<SetRenderer>(RenderType::flat2D);
    bars->unbind();
    ring->hide();
    cover->clear();
    videoImage->texture.reset();
}

void HotspotVideoPanel::update()
{
    const Texture* video = videoImage->texture.get();
    // Guards the division below as well: an empty texture has no usable height, so the frame falls
    // back to 16:9.
    const bool hasFrame = video && !video->isEmpty();
    cover->node().setActive(!hasFrame);
    frame->aspectRatio = hasFrame ? float(video->width()) / float(video->height()) : usualAspect;
}

void HotspotVideoPanel::handleStateChanged(StateChanged& note)
{
    // Reports of other players come here too. The null test keeps a report without a player from
    // matching a panel without one.
    if (!player || note.player != player)
        return;
    // Ready changes nothing, so a ring shown for buffering stays until a further state such as
    // playing.
    if (note.videoState == VideoState::buffering)
        ring->show();
    else if (note.videoState != VideoState::ready)
        ring->hide();
    // Or the visitor would face a still picture with no sign of a way out.
    if (isFinal(note.videoState))
        bars->showRegions(true);
}

} // namespace Kesto::MVC
