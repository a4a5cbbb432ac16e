/*
 * Fills one row with an interactive element's title, pictogram and check mark, and turns a click
 * into messages. `setData` can be called again on the same row: it ends the running animations,
 * resets what they changed and starts new ones. That works because each tween here belongs to
 * `animations`.
 */
#include "elements/interactions/InteractionButton.h"

#include "bus/InputMessages.h"
#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "engine/tween/Tween.h"

namespace Kesto::MVC {

using namespace Notify;
using QKContent::MediaType;

namespace {

/// Seconds for one stroke, and from one row's mark to the next.
constexpr float beat = 0.35f;
/// Leaves a gap for the check mark's tail.
constexpr float openedOutline = 0.8f;
constexpr float glowAlpha = 0.3f;

std::optional<Icon> iconOf(InteractiveElementType kind, MediaType medium)
{
    using enum InteractiveElementType;
    // The order matters: a `moment360` gets the explore sign and an `actionZone` the video sign
    // whatever their medium. Panorama and text count for hotspots alone, and audio there has no
    // pictogram.
    if (kind == undefined)
        return std::nullopt;
    if (kind == moment360)
        return Icon::explore;
    if (kind == actionZone || medium == MediaType::video)
        return Icon::video;
    if (medium == MediaType::photo)
        return Icon::photo;
    if (kind == hotspot && medium == MediaType::panorama)
        return Icon::panorama;
    if (kind == hotspot && medium == MediaType::text)
        return Icon::info;
    return std::nullopt;
}

} // namespace

void InteractionButton::setData(const Data& data)
{
    animations.dropCallbacks();
    currentData = data;
    elementTitle->text = data.title;
    checkMarkOutline->fillAmount = 1;
    checkMarkOutline->color = Theme::text.withAlpha(0.3f);
    setCheckMarkFill(0);
    if (data.isVisited)
        drawCheckMark();
    showIcon();
}

void InteractionButton::drawCheckMark()
{
    // Rows follow each other by a beat. Index 2 waits 3 * 0.35 = 1.05 seconds, opens its outline
    // by 1.225 and has its mark drawn by 1.575.
    sequence(animations)
        .appendInterval(float(currentData.index + 1) * beat)
        .append(tween(animations, checkMarkOutline->fillAmount, openedOutline, beat / 2))
        .join(tween(animations, checkMarkOutline->color, Theme::on, beat / 2))
        .append(tweenValue(animations, 0, 1, beat, [this](float fill) { setCheckMarkFill(fill); }));
}

void InteractionButton::setCheckMarkFill(float fill)
{
    checkMark->anchorMax.x = fill;
}

void InteractionButton::showIcon()
{
    ringIcon->color = currentData.buttonType == InteractiveElementType::moment360 ? Color::clear() : Theme::text;
    // Before the choice, so that a row without a pictogram does not keep the one from its earlier
    // data.
    mainIcon->color.a = mainGlowIcon->color.a = 0;
    if (const auto pictogram = iconOf(currentData.buttonType, currentData.mediaType)) {
        setIcon(*mainIcon, *pictogram);
        tween(animations, mainIcon->color.a, 1, beat);
        tween(animations, mainGlowIcon->color.a, glowAlpha, beat);
    }
}

void InteractionButton::onPointerClick() const
{
    post<RequestLookAt>(currentData.id);
    post<DismissUI>(UIType::interactionsViewer, 0.0f);
    post<TrackUIInteraction>(
        TrackUIType::elementCounter, TrackedState::taptoViewElement, currentData.buttonType, currentData.mediaType);
}

} // namespace Kesto::MVC
