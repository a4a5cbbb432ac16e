#include "vr/video/Video3DUIView.h"

#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "core/Core.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

constexpr float barWidth = 405;
constexpr float unfoldSeconds = 2;
constexpr float stagger = 0.05f;
/// Play first, then the buttons beside it; folding takes them the other way round.
constexpr std::size_t revealOrder[] = {1, 0, 2};
constexpr std::size_t foldOrder[] = {2, 0, 1};

} // namespace

void Video3DUIView::buildTemplate()
{
    panel = &CalledUpPanel::make(node());
    volume = &panel->addButton("Mute", Icon::volumeOn, {*this, [this] { toggleMute(); }});
    playPause = &panel->addButton("Play", Icon::pause, {*this, [this] { togglePlay(); }});
    exit = &panel->addButton("Skip", Icon::skipNext, {*this, [this] { skipVideo(); }});
    panel->autoHidden.connect(*this, [] { post<SetReticleState>(ReticleState::hidden); });
    panel->pointerLeft.connect(*this, [] { post<SetReticleState>(ReticleState::normal); });
}

void Video3DUIView::initSelf()
{
    addListener(&Video3DUIView::handleVideoStateChanged);
    panel->suitDevice(
        *this, [this] { callUp(!panel->isAwake); },
        [this](LookPitchState, LookPitchState current) {
            if (model && model->player)
                callUp(current == LookPitchState::down);
        });
}

void Video3DUIView::materializeSelf()
{
    if (!model)
        return;
    videoState = model->isPlaying() ? VideoState::playing : VideoState::undefined;
    exit->showCaption(model->asset->exitText);
}

void Video3DUIView::setVisibility(bool visible, Completion onComplete)
{
    const Completion leave(*this, [this, onComplete] {
        node().setActive(false);
        onComplete();
    });
    if (core().globalState.viewMode != ViewMode::vr || !model) {
        stopChoreography();
        panel->isInitted = false;
        leave();
    } else if (visible) {
        node().setActive(true);
        // The bar shows a film's sound on. The flag alone silences the player, so the sound comes back with the icon;
        // a film that was muted is told so as well, which records the change of its sound. An unmuted one records
        // none, as nothing about its sound changed.
        if (std::exchange(model->asset->isMuted, false) && model->player)
            post<Mute>(model->player, false);
        setIcon(*volume->face, Icon::volumeOn);
        perform(reveal(std::move(onComplete)));
    } else {
        perform(fold(leave));
    }
}

void Video3DUIView::perform(Routine routine)
{
    stopChoreography();
    setIcon(*playPause->face, playIcon());
    Kesto::startRoutine(choreography, std::move(routine));
}

void Video3DUIView::stopChoreography()
{
    choreography.dropCallbacks();
    isFolding = false;
}

Routine Video3DUIView::reveal(Completion onComplete)
{
    // A bar sent away during the last film would unfold unseen, and keep this film's controls from view until called.
    panel->appear();
    for (PanelButton* button : panel->buttons) {
        button->scale(1, 0);
        button->group->alpha = 0;
        button->group->blocksRaycasts = false;
    }
    Image& bar = *panel->background;
    bar.node().rect().setWidth(0);
    bar.color.a = 0;
    sizeTo(bar.node(), {barWidth, CalledUpPanel::barHeight}, unfoldSeconds);
    fadeTo(bar, CalledUpPanel::barAlpha, 0.5f);
    co_await seconds(unfoldSeconds);

    for (const std::size_t index : revealOrder) {
        panel->buttons[index]->punch(CalledUpPanel::punchAmount, Cadence::longer);
        fadeTo(*panel->buttons[index]->group, 1, Cadence::quick);
        co_await seconds(stagger);
    }
    co_await seconds(Cadence::quicker * float(panel->buttons.size()));

    for (PanelButton* button : panel->buttons)
        button->group->blocksRaycasts = true;
    panel->isInitted = true;
    panel->isAwake = true;
    onComplete();
}

Routine Video3DUIView::fold(Completion onComplete)
{
    isFolding = true;
    panel->isInitted = false;
    panel->isAwake = false;
    killTweens(*panel->group);
    post<SetReticleState>(ReticleState::normal);
    for (PanelButton* button : panel->buttons)
        button->group->blocksRaycasts = false;

    for (const std::size_t index : foldOrder) {
        panel->buttons[index]->scale(0.8f, Cadence::quick);
        fadeTo(*panel->buttons[index]->group, 0, Cadence::quick);
        co_await seconds(stagger);
    }
    co_await seconds(Cadence::quick);

    sizeTo(panel->background->node(), {0, CalledUpPanel::barHeight}, Cadence::longer);
    fadeTo(*panel->background, 0, Cadence::longer);
    co_await seconds(Cadence::longer);
    isFolding = false;
    onComplete();
}

void Video3DUIView::callUp(bool isWanted)
{
    // A bar that is still unfolding is called up like one that has been dismissed. One that is folding away is not:
    // its fade-in would hide the reticle by itself a few seconds later, and with no bar to bring it back, a hidden
    // reticle would stay hidden.
    if (!isVisible() || isFolding || isWanted == panel->isAwake)
        return;
    post<SetReticleState>(isWanted ? ReticleState::normal : ReticleState::hidden);
    if (isWanted)
        panel->fadeIn(Cadence::normal);
    else
        panel->fadeOut(Cadence::normal);
}

Icon Video3DUIView::playIcon() const
{
    return videoState == VideoState::ready || videoState == VideoState::playing ? Icon::pause : Icon::play;
}

void Video3DUIView::handleVideoStateChanged(StateChanged& note)
{
    if (!model || !note.player || note.player != model->player)
        return;
    videoState = note.videoState;
    setIcon(*playPause->face, playIcon());
}

void Video3DUIView::toggleMute()
{
    model->toggleMute();
    setIcon(*volume->face, model->asset->isMuted ? Icon::volumeOff : Icon::volumeOn);
}

void Video3DUIView::togglePlay()
{
    playPause->swapIcon([this] { return playIcon(); });
    model->togglePlay();
}

void Video3DUIView::skipVideo()
{
    const auto cancel = [this] {
        post<UserIntentAction>(UserIntent::cancel);
        post<DeactivateObject>(controllerInterface);
    };
    perform(fold({*this, cancel}));
}

} // namespace Kesto::MVC
