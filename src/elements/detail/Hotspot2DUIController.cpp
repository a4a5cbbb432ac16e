/*
 * Times one opening of the hotspot screen, watches a panorama for panning, and turns a press on
 * either close button into a dismissal. The way out depends on the medium: a video is cancelled
 * first, a panorama waits for the camera fade, and other content is dismissed at once.
 */
#include "elements/detail/Hotspot2DUIController.h"

#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "content/records/Usage.h"
#include "core/Core.h"
#include "elements/detail/HotspotVideoPanel.h"
#include "engine/Engine.h"

namespace Kesto::MVC {

using namespace Notify;
using QKContent::MediaType;

namespace {

/// Degrees from where the visitor looked when the panorama opened.
constexpr float panoPannedThreshold = 35;

void dismiss()
{
    post<DismissUI>(UIType::hotspot, Cadence::quick);
}

} // namespace

void Hotspot2DUIController::initSelf()
{
    for (Button* close : {view().closeButton, view().videoPanel->closeButton})
        close->clicked.connect(*this, [this] { onClickClose(); });
}

void Hotspot2DUIController::materializeSelf()
{
    openTime = engine().time.now;
    if (model && model->mediaType == MediaType::panorama)
        watchForPanning();
}

void Hotspot2DUIController::dematerializeSelf()
{
    // Dropped so that a fade or cancellation still under way can't dismiss a later opening.
    panWatch.dropCallbacks();
    opening.dropCallbacks();
    if (model)
        model->usageRecord->addTime(float(engine().time.now - openTime));
}

void Hotspot2DUIController::watchForPanning()
{
    auto& headForward = core().globalState.headForwardVector;
    // `start` is captured by value, so each later direction is measured against the first. The
    // cosine falls as the angle grows: cos 35° is about 0.82, so a dot product of 0.9 (26°)
    // returns and 0.7 (46°) is reported.
    headForward.addObserver(panWatch, [this, start = normalized(headForward.value())](Vec3 current) {
        if (glm::dot(start, normalized(current)) > std::cos(glm::radians(panoPannedThreshold)))
            return;
        post<TrackHotspot>(TrackedState::panned, MediaType::panorama);
        // Limits the report to one per opening.
        panWatch.dropCallbacks();
    });
}

void Hotspot2DUIController::onClickClose()
{
    // Comes first because a video or panorama takes time to leave, and a second press would start
    // another exit.
    view().stopCatchingInput();
    const MediaType mediaType = model->mediaType;
    if (mediaType == MediaType::video)
        view().videoPanel->close({opening, dismiss});
    else if (mediaType == MediaType::panorama)
        compose<FadeCamera>(1.0f, Cadence::normal).onCompletion(opening, [] { dismiss(); }).post();
    else
        dismiss();
    post<TrackHotspot>(TrackedState::exited, mediaType);
}

} // namespace Kesto::MVC
