/*
 * Opens a WebView for the model's url, listens to its signals, and takes it down again after a
 * fade. A close button, a second back press and some page messages all end in a posted DismissUI;
 * the teardown itself runs only when setVisibility(false) starts close(). Messages pass
 * refusalOf() before their content is read, and then lead to a scene change or a registration. The
 * webView pointer is set from open() until the end of close(), and the handlers rely on that.
 */
#include "phone/web/NativeWebOverlayView.h"

#include "bus/AudioMessages.h"
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "content/SceneInfo.h"
#include "content/Stop.h"
#include "content/records/UserRecords.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"
#include "phone/StopAnalytics.h"
#include "phone/web/WebView.h"

#include <charconv>

namespace Kesto::MVC {

using namespace Analytics;
using namespace Notify;

namespace {

constexpr float fadeInSeconds = 0.4f;
constexpr int backPressesToClose = 2;

// Only asks for the closing, so a caller may still use the view afterwards in the same handler.
void dismiss()
{
    post<DismissUI>(UIType::web2DOverlay, Cadence::quick);
}

// Null while no scene is current, so callers check before reading the stop.
const QKContent::Stop* currentStop()
{
    const auto& scene = core().globalState.currentScene.value();
    return scene ? &scene->stop : nullptr;
}

/// For a record; nothing outside a location.
PropertyMap<PName> locationProperty()
{
    const QKContent::Stop* stop = currentStop();
    if (!stop)
        return {};
    return {{PName::locationId, std::to_string(stop->location.id)}};
}

// The prompt decides first: an unprompted form is "CTA" whatever its index. A prompted one with
// index -1 came from the welcome screen, and with another index from "act now".
std::string initiatorOf(const NativeWebOverlayModel& request)
{
    if (!request.wasPrompted)
        return "CTA";
    return request.activationIndex == -1 ? "welcome screen" : "act now";
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a" stops short of the
// end and throws. A missing key becomes an empty text, which fails to parse and throws as well.
int stopIdOf(const WebPage::Message& message)
{
    const auto found = message.find("stopid");
    const std::string_view text = found == message.end() ? std::string_view() : found->second;
    int id = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
    if (error != std::errc() || end != text.end())
        throw KestoException("Message did not contain a stop id");
    return id;
}

} // namespace

void NativeWebOverlayView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible())
        return onComplete();
    if (visible) {
        open();
        onComplete();
    } else {
        Kesto::startRoutine(*this, close(std::move(onComplete)));
    }
}

void NativeWebOverlayView::open()
{
    node().rect().stretch();
    node().setActive(true);
    webView = &box(node(), "WebView").add<WebView>(model->url);
    webView->show(fadeInSeconds);
    if (model->useToolbar)
        webView->showToolbar(model->label);

    // The view can be opened again, so presses from an earlier opening must not count.
    backButtonEventsReceived = 0;
    webView->shouldClose.connect(*this, dismiss);
    webView->backKeyPressed.connect(*this, [this] { onWebViewBackButtonPressed(); });
    webView->messageReceived().connect(
        *this, [this](const auto& message, WebPage::Sender sender) { onWebViewMessageReceived(message, sender); });
    holdTime(true);
    postAnalyticsOpenEvent();
}

// The signals are cut before the wait, so a back press or message that arrives during the fade
// does nothing.
Routine NativeWebOverlayView::close(Completion onComplete)
{
    webView->hide(Cadence::longer);
    webView->backKeyPressed.disconnect(*this);
    webView->messageReceived().disconnect(*this);
    holdTime(false);
    postAnalyticsCloseEvent();

    // Lasts as long as the fade begun above, which also runs on real time, so the node goes only
    // once it is transparent.
    co_await realSeconds(Cadence::longer);
    // The member is null before the node is destroyed, so it never points to a dead view.
    std::exchange(webView, nullptr)->node().destroy();
    node().setActive(false);
    onComplete();
}

void NativeWebOverlayView::onDestroy()
{
    // Without this, a view destroyed while open would leave the time scale at 0. After a finished
    // close it changes nothing.
    holdTime(false);
}

// Touches the scale only when the hold changes, so a second release does not overwrite a scale set
// in between. Releasing sets 1, not the scale from before the hold.
void NativeWebOverlayView::holdTime(bool hold)
{
    if (std::exchange(isHoldingTime, hold) != hold)
        engine().time.scale = hold ? 0 : 1;
}

void NativeWebOverlayView::onWebViewBackButtonPressed()
{
    // The web view has already sent the page back by now. The first press makes the count 1 and
    // only that happens; the second makes it 2 and closes the overlay too.
    if (++backButtonEventsReceived >= backPressesToClose)
        dismiss();
}

void NativeWebOverlayView::onWebViewMessageReceived(const WebPage::Message& message, WebPage::Sender sender)
{
    if (const std::string_view refusal = refusalOf(sender); !refusal.empty()) {
        VLogger::warning(LogCategory::ui, "Ignored a page message {0}", refusal);
        return;
    }
    const auto event = message.find("event");
    if (event == message.end())
        throw KestoException("Message did not contain event");
    if (event->second == "stopchanged")
        handleStopChanged(message);
    else if (event->second == "registration")
        handleRegistration(message);
}

/// Only the web host's own page speaks: not a page of another origin, nor one that frames another origin's, since the
/// web view cannot tell which of them navigated, nor whoever asks for a new window.
std::string_view NativeWebOverlayView::refusalOf(WebPage::Sender sender) const
{
    // Tested first, since a new window's request is refused even while the web host's own page is
    // showing.
    if (sender == WebPage::Sender::newWindow)
        return "from a new window";
    if (!webView->isShowingPageOf(core().config.deployment.webHost))
        return "from a page of another origin than the web host";
    if (sender == WebPage::Sender::documentOrStranger)
        return "from a page that frames one of another origin";
    return {};
}

void NativeWebOverlayView::handleStopChanged(const WebPage::Message& message)
{
    const int id = stopIdOf(message);
    const QKContent::Stop* shown = currentStop();
    // A stop outside the current location is ignored, and so is any stop while there is no current
    // scene.
    if (!shown || !shown->location.stop(id))
        return;
    // Stopping also makes the audio view forget its active clip, so the dismissal below does not
    // bring the old scene's sound back.
    post<StopAllAudio>();
    post<NavigateToScene>(NavigateToScene::Mode::byId, id);
    dismiss();
    track(EventName::mapMarkerSelected,
        {{PName::sceneId, std::to_string(shown->id)}, {PName::selectedScene, std::to_string(id)}});
}

void NativeWebOverlayView::handleRegistration(const WebPage::Message& message)
{
    // Once registered, the whole message is ignored, including a new role and the request to
    // close.
    if (core().config.user.hasRegistered())
        return;
    UserRecords& records = UserRecords::instance();
    if (const auto role = message.find("userType"); role != message.end())
        records.general.userRole = std::optional(role->second);

    const auto isComplete = message.find("isComplete");
    // Without this key the form is still being filled in: the role is noted and the overlay stays
    // open. With it the overlay closes, but only "1" records a registration.
    if (isComplete == message.end())
        return;
    if (isComplete->second == "1") {
        records.general.userHasRegistered = true;
        core().config.user.setHasRegistered(true);
        setGlobal(GName::hasRegistered, true);
        track(EventName::registrationSubmitted);
        records.save();
    }
    core().mainQueue.dispatch(*this, dismiss);
}

// The label tells which page this is; any other label sends no event on opening or closing.
void NativeWebOverlayView::postAnalyticsOpenEvent() const
{
    if (model->label == NativeWebOverlayModel::registrationLabel) {
        auto properties = locationProperty();
        properties.emplace(properties.begin(), PName::initiatedBy, initiatorOf(*model));
        track(EventName::registrationOpened, std::move(properties));
    } else if (model->label == NativeWebOverlayModel::mapLabel) {
        trackAtStop(EventName::mapShown);
    }
}

void NativeWebOverlayView::postAnalyticsCloseEvent() const
{
    if (model->label == NativeWebOverlayModel::registrationLabel)
        track(EventName::registrationClosed, locationProperty());
    else if (model->label == NativeWebOverlayModel::mapLabel)
        trackAtStop(EventName::mapClosed);
}

} // namespace Kesto::MVC
