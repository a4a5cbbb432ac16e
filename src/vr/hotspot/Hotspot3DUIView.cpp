#include "vr/hotspot/Hotspot3DUIView.h"

#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/ScrollView.h"
#include "input/DeviceRegistry.h"
#include "playback/VideoUIModel.h"

namespace Kesto::MVC {

using namespace Notify;
using QKContent::MediaType;

namespace {

constexpr float dimmed = 0.5f;
constexpr float textYaw = 30;
constexpr float seedSize = 60;

/// Each frame the gaze scrolls a text by this many of the content's units, while it overflows its page by more than
/// `shortestOverflow`; a text barely longer than its page moves by `shortOverflowStep` of the way.
constexpr float scrollStep = 5;
constexpr float shortestOverflow = 10;
constexpr float shortOverflowStep = 0.1f;
/// Near an end, where a step is no longer taken.
constexpr float scrollEndMargin = 0.005f;
/// At which a scroll step is a frame's.
constexpr float framesPerSecond = 60;

bool isInVR()
{
    return core().globalState.viewMode == ViewMode::vr;
}

bool hasPhysicalButtons()
{
    return core().deviceRegistry->hasPhysicalButtons;
}

void placePanel(Node& panel, float x, float scale, float duration)
{
    killTweens(panel);
    moveTo(panel, {x, 0, 0}, duration);
    scaleTo(panel, scale, duration);
}

/// About the vertical axis alone, to where the head has settled, which small motions of it leave still.
void turnToSettledYaw(Node& node)
{
    Vec3 angles = toEuler(node.localRotation);
    angles.y = core().globalState.headOrientationLF.value().y;
    node.localRotation = fromEuler(angles);
}

} // namespace

void Hotspot3DUIView::initSelf()
{
    addListener(&Hotspot3DUIView::handleVideoStateChanged);
    addListener<FocusObject>([this](FocusObject& note) { handleFocus(note.target.get(), note.isController, true); });
    addListener<UnfocusObject>(
        [this](UnfocusObject& note) { handleFocus(note.target.get(), note.isController, false); });
    addListener<Play>([this](Play& note) { toggleVideoPlayback(note.player, Icon::pause); });
    addListener<Pause>([this](Pause& note) { toggleVideoPlayback(note.player, Icon::play); });

    // For the panel's whole life: a controller that became primary after the first closing would leave the back button
    // dead on every later panel.
    onPrimaryButton(*this, &ControllerState::Buttons::b, [this] {
        if (isVisible())
            dismiss();
    });
    GlobalState& state = core().globalState;
    state.headOrientationLF.addObserver(*this, [this] { updateContentPlacement(); });
    state.lookPitchState.addObserver(
        *this, [this](LookPitchState from, LookPitchState to) { handleLookState(from, to); });
}

void Hotspot3DUIView::materializeSelf()
{
    if (!model)
        return;
    title->text = panoTitle->text = model->title;
    descriptionText->text = panoDescription->text = model->description;
}

void Hotspot3DUIView::dematerializeSelf()
{
    photo->clear();
    if (std::exchange(video->texture, nullptr))
        post<SetRenderer>(RenderType::flat2D);
}

bool Hotspot3DUIView::hasMedia() const
{
    return model && (model->mediaType == MediaType::photo || model->mediaType == MediaType::video);
}

bool Hotspot3DUIView::isPanorama() const
{
    return model && model->mediaType == MediaType::panorama;
}

Handle<KestoVideoPlayer> Hotspot3DUIView::player() const
{
    return model && model->mediaType == MediaType::video ? model->videoPlayer : nullptr;
}

void Hotspot3DUIView::setVisibility(bool visible, Completion onComplete)
{
    if ((visible && model && isInVR()) == isVisible())
        return onComplete();
    content->node().setActive(!isPanorama());
    panoPanel->node().setActive(isPanorama());
    if (!isPanorama())
        return visible ? openContent(std::move(onComplete)) : closeContent(std::move(onComplete));

    node().localPosition = Vec3(0);
    node().localScale = Vec3(1);
    // Turned now as well: a caption opened while the visitor already looks down shows at once, and no look down would
    // come to turn it toward them.
    faceHeadYaw(node());
    killTweens(*panoPanel);
    panoPanel->alpha = core().globalState.lookPitchState == LookPitchState::down ? 1 : 0;
    node().setActive(visible);
    onComplete();
}

void Hotspot3DUIView::openContent(Completion onComplete)
{
    post<DimBackdrop>(dimmed, Cadence::dramatic);
    layOutContent();
    node().setActive(true);
    content->alpha = 1;
    content->node().localScale = Vec3(contentScale);
    hasInteracted = false;
    isImageFocused = true;
    scrollDirection = 0;

    const Arrangement& start = hasMedia() ? mediaInFront : textAlone;
    placePanel(textPanel->node(), start.textX, start.textScale, 0);
    placePanel(mainPanel->node(), start.mediaX, start.mediaScale, 0);
    textPanel->node().localRotation = fromEuler({0, hasMedia() ? textYaw : 0, 0});
    textScrollRect->scrollTo(0);
    for (Node* part : {&textPanel->node(), &mainPanel->node(), closeButton})
        part->setActive(false);

    const bool isVideo = model->mediaType == MediaType::video;
    if (hasMedia())
        photo->load(isVideo ? model->videoCoverAssetIdentifier : model->photoAssetIdentifier);
    focusCollider->setEnabled(false);
    videoControls->reset();
    setIcon(*videoControls->playPause->face, Icon::pause);
    if (player()) {
        player()->assetModel->isMuted = false;
        video->color = Color::black();
        video->texture = Texture::make();
        post<SetRenderer>(RenderType::flat2D, nullptr, video->texture);
    }
    animateGrowBox(std::move(onComplete));
}

void Hotspot3DUIView::animateGrowBox(Completion onComplete)
{
    Node& seed = growBox->node();
    seed.setActive(true);
    seed.setWorldPosition(model->worldCoordinates);
    seed.localScale = Vec3(1);
    seed.rect().sizeDelta = Vec2(seedSize);
    moveTo(seed, Vec3(0), Cadence::longer);
    sizeTo(seed, content->node().rect().size(), Cadence::longer);
    scaleTo(seed, scaleAmount, Cadence::longer).onComplete(*this, [this, onComplete] { showPanels(onComplete); });
}

void Hotspot3DUIView::showPanels(Completion onComplete)
{
    textPanel->node().setActive(true);
    mainPanel->node().setActive(hasMedia());
    // A video has a close button among its own.
    closeButton->setActive(!player());
    textPanel->alpha = mainPanel->alpha = 0;
    fadeTo(*mainPanel, 1, Cadence::quick);
    fadeTo(*textPanel, 1, Cadence::quick).onComplete(*this, [this, onComplete] {
        growBox->node().setActive(false);
        isFocusable = true;
        if (player() && isInVR()) {
            videoControls->unfold({*this, [this] { focusCollider->setEnabled(true); }});
            post<Play>(player(), 0.0f);
        }
        onComplete();
    });
}

void Hotspot3DUIView::closeContent(Completion onComplete)
{
    post<DimBackdrop>(1.0f, Cadence::dramatic);
    isFocusable = false;
    videoControls->hide(0);
    fadeTo(*content, 0, Cadence::normal);
    // In Phone mode the phone's screen has taken the video over.
    const Handle<KestoVideoPlayer> closing = isInVR() ? player() : nullptr;
    scaleTo(content->node(), 0, Cadence::normal).onComplete(*this, [this, closing, onComplete] {
        if (closing) {
            closing->stop();
            post<StateChanged>(closing, VideoState::canceled);
        }
        node().setActive(false);
        onComplete();
    });
}

void Hotspot3DUIView::moveContent(bool isShowText)
{
    hasInteracted = true;
    if (!isFocusable || isShowText != isImageFocused || !hasMedia())
        return;
    isImageFocused = !isShowText;
    if (isShowText)
        setScrollSpeed();
    const Arrangement& next = isShowText ? textInFront : mediaInFront;
    placePanel(textPanel->node(), next.textX, next.textScale, Cadence::dramatic);
    placePanel(mainPanel->node(), next.mediaX, next.mediaScale, Cadence::dramatic);
    if (!player())
        return;
    if (isShowText) {
        post<Pause>(player(), 0.0f);
        videoControls->hide(0);
    } else {
        post<Play>(player(), 0.0f);
        videoControls->show({*this, [this] { videoControls->hide(HotspotVideoButtons::idleDelay); }});
    }
}

void Hotspot3DUIView::setScrollSpeed()
{
    // In the content's units, as the panel's other lengths are.
    const float overflow = textScrollRect->maxPosition() * page->localScale.y;
    scrollMultiplier = overflow > shortestOverflow ? scrollStep / overflow : shortOverflowStep;
}

void Hotspot3DUIView::dismiss()
{
    isFocusable = false;
    scrollDirection = 0;
    post<DismissUI>(UIType::hotspot, Cadence::normal);
}

void Hotspot3DUIView::update()
{
    const float along = textScrollRect->normalizedPosition();
    const bool hasFurther = scrollDirection > 0 ? along < 1 - scrollEndMargin : along > scrollEndMargin;
    if (scrollDirection != 0 && hasFurther) {
        // A rate, which at 60 frames a second takes the step of each frame: steps of a frame would scroll faster on a
        // headset that draws more of them.
        const float step = scrollMultiplier * framesPerSecond * engine().time.delta;
        textScrollRect->scrollTo(textScrollRect->position() + scrollDirection * step * textScrollRect->maxPosition());
    }
    const float below = textScrollRect->maxPosition() - textScrollRect->position();
    moreBelow->color.a = std::clamp(below / moreBelowHeight, 0.0f, 1.0f);
    scrollUpBox->setActive(!hasPhysicalButtons() && textScrollRect->position() > 1);
    scrollDownBox->setActive(!hasPhysicalButtons() && textScrollRect->position() < textScrollRect->maxPosition() - 1);

    const Texture* frame = video->texture && !video->texture->isEmpty() ? video->texture.get() : nullptr;
    mediaShape->aspectRatio =
        frame ? float(frame->width()) / float(frame->height()) : photo->aspectRatio().value_or(1.5f);
    if (player())
        setIcon(*videoControls->volume->face, player()->assetModel->isMuted ? Icon::volumeOff : Icon::volumeOn);
}

void Hotspot3DUIView::handleFocus(Node* target, bool isController, bool isFocused)
{
    if (target != &focusCollider->node() || isController != hasPhysicalButtons())
        return;
    if (isFocused)
        videoControls->show();
    else
        videoControls->hide(HotspotVideoButtons::idleDelay);
}

void Hotspot3DUIView::handleVideoStateChanged(StateChanged& note)
{
    // In Phone mode too, where this panel is filled but hidden: the phone's screen leaves the end of a film to it.
    if (!note.player || note.player != player())
        return;
    if (note.videoState == VideoState::playing)
        tween(*video, video->color, Color::white(), Cadence::normal);
    else if (note.videoState == VideoState::completed)
        dismiss();
}

void Hotspot3DUIView::toggleVideoPlayback(const Handle<KestoVideoPlayer>& toggled, Icon next)
{
    if (isVisible() && toggled && toggled == player())
        videoControls->playPause->swapIcon([next] { return next; });
}

void Hotspot3DUIView::updateContentPlacement()
{
    if (!isFocusable || !hasMedia())
        return;
    const Vec3 seen = Camera::main()->worldToViewport(node().worldPosition());
    if (seen.z < 0 || std::abs(seen.x - 0.5f) > 0.5f)
        dismiss();
}

void Hotspot3DUIView::handleLookState(LookPitchState previous, LookPitchState current)
{
    if (!isVisible())
        return;
    if (isPanorama()) {
        if (current == LookPitchState::down)
            turnToSettledYaw(node());
        fadeTo(*panoPanel, current == LookPitchState::down ? 1 : 0, Cadence::quick);
    } else if (previous == LookPitchState::ahead && hasInteracted) {
        dismiss();
    }
}

} // namespace Kesto::MVC
