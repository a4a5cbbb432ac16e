/*
 * Runs one page in an offscreen web view and speaks for it to the app: packets that come in become
 * sizes, loads and made-up input, and the view's signals become packets that go out. Nothing loads
 * before the first `resize`; after that `phase` says whether the page is loading, shown or failed.
 * Pictures are sent only while it is shown, one at a time, each after the app has given the shared
 * file back. All of this happens on the main loop, which is left once the app's end of the channel
 * is gone.
 */
#include "host/web/viewer/Viewer.h"

#include "engine/ports/WebViews.h"
#include "host/web/viewer/Browser.h"
#include "host/web/viewer/MadeUpInput.h"

#include <glib-unix.h>

#include <algorithm>
#include <utility>

namespace Kesto::Host {

namespace {

using Kind = Packet::Kind;

/// A page is shown once it is whole, or this long after it began to arrive.
constexpr unsigned longestArrivalMilliseconds = 1000;
/// A new request may overtake the word that its certificate is good.
constexpr int mostCertificateTries = 3;

bool hasScheme(const std::string& url, std::initializer_list<std::string_view> schemes)
{
    // The scheme comes back in lower case, or as null when there is none, so a bare host name
    // matches nothing.
    const char* scheme = g_uri_peek_scheme(url.c_str());
    return scheme && std::ranges::count(schemes, scheme) > 0;
}

bool isMessage(std::string_view url)
{
    // Without its query and fragment the address has to match as a whole, so a longer host that
    // merely begins with `message` is not taken for one.
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    return path == "kesto://message" || path == "kesto://message/";
}

/// Scheme, host and port, in lower case; empty for an address of no host, whose document has no origin to share.
std::string originOf(const std::string& url)
{
    // Normalizing fills in the usual port of a web address: https without a port gets 443 and so
    // equals an address that names 443.
    const Owned<GUri, g_uri_unref> parts(g_uri_parse(url.c_str(), G_URI_FLAGS_SCHEME_NORMALIZE, nullptr));
    if (!parts || !g_uri_get_host(parts.get()) || !*g_uri_get_host(parts.get()))
        return {};
    const std::string origin = std::string(g_uri_get_scheme(parts.get())) + "://" + g_uri_get_host(parts.get()) + ":"
        + std::to_string(g_uri_get_port(parts.get()));
    return takeString(g_ascii_strdown(origin.c_str(), -1));
}

} // namespace

Viewer::Viewer(Settings settings)
    : settings(std::move(settings))
    , window(gtk_offscreen_window_new())
    , view(makeConfinedWebView())
{
    // The container takes over the view's floating reference, so the view lives as long as the
    // window does.
    gtk_container_add(GTK_CONTAINER(window.get()), GTK_WIDGET(view));
    connect<&Viewer::onDamage>(window.get(), "damage-event", this);
    connect<&Viewer::onDecidePolicy>(view, "decide-policy", this);
    connect<&Viewer::onLoadChanged>(view, "load-changed", this);
    connect<&Viewer::onLoadFailed>(view, "load-failed", this);
    connect<&Viewer::onCertificateRefused>(view, "load-failed-with-tls-errors", this);
    connect<&Viewer::onProcessEnded>(view, "web-process-terminated", this);

    const auto onReadable = [](int, GIOCondition, void* self) -> gboolean {
        return static_cast<Viewer*>(self)->listen();
    };
    g_unix_fd_add(viewerChannelDescriptor, GIOCondition(G_IO_IN | G_IO_HUP), onReadable, this);
}

Viewer::~Viewer()
{
    // Comes first, so that ending the process below is not reported to `onProcessEnded`.
    g_signal_handlers_disconnect_by_data(view, this);
    // A page that is stuck in a script would not notice that it has been closed.
    webkit_web_view_terminate_web_process(view);
}

bool Viewer::listen()
{
    // What found no room earlier gets another try whenever the app says something.
    channel.flush();
    while (const auto packet = channel.receive())
        obey(*packet); // NOLINT(bugprone-unchecked-optional-access): the loop's condition checks it
    if (channel.isBroken())
        gtk_main_quit();
    // False takes the watch off the main loop, which a closed socket would otherwise wake without
    // end.
    return !channel.isBroken();
}

void Viewer::obey(const Packet& packet)
{
    const auto [x, y, dx, dy] = packet.numbers;
    GtkWidget* widget = GTK_WIDGET(view);
    if (packet.kind == Kind::resize)
        return resize(int(x), int(y), dx);
    // Before the first size the view has not been shown, so it has no window for made-up events to
    // refer to.
    if (phase == Phase::unsized)
        return;

    switch (packet.kind) {
    case Kind::click:
        return MadeUpInput::click(widget, {x, y});
    case Kind::scroll:
        return MadeUpInput::scroll(widget, {x, y}, {dx, dy});
    case Kind::key:
        return MadeUpInput::pressKey(widget, Key(x), y != 0);
    case Kind::type:
        return MadeUpInput::type(widget, packet.text);
    case Kind::goBack:
        return goBack();
    case Kind::pictureTaken:
        // If the page changed while the app had the last picture, the newest state goes out now;
        // if not, `sendPicture` does nothing.
        isPictureWithApp = false;
        return sendPicture();
    default:
        return;
    }
}

void Viewer::resize(int width, int height, double zoom)
{
    picture.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    gtk_widget_set_size_request(GTK_WIDGET(view), width, height);
    webkit_web_view_set_zoom_level(view, zoom);
    if (phase != Phase::unsized)
        return;
    // Only the first size gets here, and the order counts: showing makes the window that `focus`
    // needs, and the page loads into a view that has its size. Later sizes just lay the page out
    // again.
    gtk_widget_show_all(window.get());
    MadeUpInput::focus(GTK_WIDGET(view));
    load(settings.url);
}

void Viewer::load(const std::string& url)
{
    phase = Phase::loading;
    // Keeps a late finish of an earlier document from revealing this load before its own document
    // is there.
    hasArrived = false;
    // Set before the address is checked, because `fail` cancels it again. A commit puts the call
    // to `reveal` in its place.
    callAfter<&Viewer::onStall>(settings.stallMilliseconds);
    if (hasScheme(url, {"http", "https"}))
        webkit_web_view_load_uri(view, url.c_str());
    else
        fail("Its address is not one of the web");
}

void Viewer::goBack()
{
    // A page that failed before it was committed never got into `address`. If A is there and B
    // answers with an error, this loads A again, where the view's own history would go to the page
    // before A.
    if (phase == Phase::failed && !address.empty())
        load(address);
    else
        webkit_web_view_go_back(view);
}

void Viewer::reveal()
{
    cancelCall();
    phase = Phase::shown;
    // Damage that came before the phase changed sent nothing, and a still page may cause no more.
    // The draw asked for here brings a damage event, and with it the picture.
    gtk_widget_queue_draw(GTK_WIDGET(view));
}

void Viewer::fail(const std::string& reason)
{
    cancelCall();
    phase = Phase::failed;
    // The engine reports a finish after a failed load too, and that must not reveal the page.
    hasArrived = false;
    channel.send({.kind = Kind::failed, .text = reason});
}

template<auto method>
void Viewer::callAfter(unsigned milliseconds)
{
    cancelCall();
    const auto call = [](void* self) {
        // GLib removes a one-time source by itself. Forgetting it before the method runs keeps
        // `cancelCall` from removing it a second time, and lets the method set a new call.
        static_cast<Viewer*>(self)->waitingCall = 0;
        (static_cast<Viewer*>(self)->*method)();
    };
    waitingCall = g_timeout_add_once(milliseconds, call, this);
}

void Viewer::cancelCall()
{
    if (waitingCall)
        g_source_remove(std::exchange(waitingCall, 0));
}

gboolean Viewer::onDamage(GdkEvent*)
{
    isPictureStale = true;
    sendPicture();
    return false;
}

void Viewer::sendPicture()
{
    // Tried on damage and whenever the file comes back, so however many changes happen while the
    // app has the file, they end up in one picture.
    if (phase != Phase::shown || !isPictureStale || isPictureWithApp)
        return;
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(picture.get()));
    // Replaces the old pixels, alpha included; by default the former picture would show through
    // wherever the page is transparent.
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(painter.get(), gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window.get())), 0, 0);
    cairo_paint(painter.get());
    cairo_surface_flush(picture.get());

    const int width = cairo_image_surface_get_width(picture.get());
    const int height = cairo_image_surface_get_height(picture.get());
    // Rows of this format have no padding, so the surface's bytes are already packed as the app
    // expects them: 300 by 200 is 240000 bytes.
    const ssize_t length = ssize_t(width) * height * 4;
    if (pwrite(viewerPictureDescriptor, cairo_image_surface_get_data(picture.get()), length, 0) != length)
        return fail("There is no room for its picture");
    isPictureStale = false;
    // From here the file is the app's to read, and nothing is written to it until `pictureTaken`
    // arrives.
    isPictureWithApp = true;
    channel.send({Kind::picture, {float(width), float(height)}});
}

gboolean Viewer::onDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type)
{
    // Only a page's process that has come up, sandbox and all, asks this.
    if (!std::exchange(hasStarted, true))
        channel.send({Kind::started});

    const bool isAllowed = type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE
        ? allowsResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision))
        : allowsNavigation(
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)),
            type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION);
    (isAllowed ? webkit_policy_decision_use : webkit_policy_decision_ignore)(decision);
    // The decision has been made above, so the engine's default must not make another.
    return true;
}

bool Viewer::allowsNavigation(WebKitNavigationAction* action, bool wantsNewWindow)
{
    const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // A redirect is the word of whichever server was asked, not of the document that is there. Nor does the engine
    // say which frame navigated, so the app is told whether a stranger's could have.
    if (isMessage(url) && !webkit_navigation_action_is_redirect(action)) {
        using Sender = WebPage::Sender;
        const Sender sender = wantsNewWindow ? Sender::newWindow
            : framesStranger                 ? Sender::documentOrStranger
                                             : Sender::document;
        channel.send({.kind = Kind::message, .numbers = {float(sender)}, .text = packQuery(url)});
    }
    // A link that asks for a new window opens in this view instead, but only when the user acted;
    // a window that a script opens unasked comes to nothing.
    if (wantsNewWindow && hasScheme(url, {"http", "https"}) && webkit_navigation_action_is_user_gesture(action))
        webkit_web_view_load_uri(view, url.c_str());
    // The scheme of a message is not in the list, so sending one leaves the document where it is.
    return !wantsNewWindow && hasScheme(url, {"http", "https", "about", "blob", "data"});
}

bool Viewer::allowsResponse(WebKitResponsePolicyDecision* decision)
{
    const bool canShow = webkit_response_policy_decision_is_mime_type_supported(decision);
    if (!webkit_response_policy_decision_is_main_frame_main_resource(decision)) {
        // Every document that comes into a frame, at any depth, is asked about here before its scripts can run.
        const std::string url = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision));
        const std::string origin = originOf(url);
        // A frame without an origin counts as a stranger, and so does the same host on another
        // port. Once set, this holds until the next document is committed.
        framesStranger = framesStranger || origin.empty() || origin != originOf(address);
        return canShow;
    }
    // A server's own error page would offer no way out.
    const guint status = webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(decision));
    if (status >= 400)
        fail("The server answered " + std::to_string(status));
    else if (!canShow)
        fail("It is not a page");
    return canShow && status < 400;
}

void Viewer::onLoadChanged(WebKitLoadEvent event)
{
    if (event == WEBKIT_LOAD_COMMITTED) {
        address = webkit_web_view_get_uri(view);
        hasArrived = true;
        // A new document has no frames yet; those it brings are asked about after this.
        framesStranger = false;
        channel.send({.kind = Kind::committed, .text = address});
        // Takes the place of the call that `load` set. A slow image may hold back the finish, but
        // the page is shown after 1000 milliseconds all the same.
        callAfter<&Viewer::reveal>(longestArrivalMilliseconds);
    } else if (event == WEBKIT_LOAD_FINISHED && hasArrived) {
        reveal();
    }
}

gboolean Viewer::onLoadFailed(WebKitLoadEvent, char*, GError* error)
{
    // A load that was refused by policy ends with one of these errors. `allowsResponse` has then
    // already given the reason, which a second failure would bury.
    const bool wasCalledOff = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)
        || g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
        || g_error_matches(error, WEBKIT_PLUGIN_ERROR, WEBKIT_PLUGIN_ERROR_WILL_HANDLE_LOAD);
    if (!wasCalledOff)
        fail(error->message);
    // Keeps the engine from showing an error page of its own.
    return true;
}

// The engine takes no authorities but the system's, so what the user's file vouches for is let through one by one.
gboolean Viewer::onCertificateRefused(char* url, GTlsCertificate* certificate, GTlsCertificateFlags)
{
    const Owned<GUri, g_uri_unref> parts(g_uri_parse(url, G_URI_FLAGS_PARSE_RELAXED, nullptr));
    const char* host = parts ? g_uri_get_host(parts.get()) : nullptr;
    // Only a certificate that the user's file vouches for uses up a try. The first three refusals
    // for a host load the address again, and the fourth fails, so this cannot go round forever.
    if (host && isVouchedFor(certificate, url, settings.trustedCertificate)
        && ++triesByHost[host] <= mostCertificateTries) {
        webkit_web_context_allow_tls_certificate_for_host(webkit_web_view_get_context(view), certificate, host);
        webkit_web_view_load_uri(view, url);
    } else {
        fail("Its certificate is not trusted");
    }
    return true;
}

void Viewer::onProcessEnded(WebKitWebProcessTerminationReason)
{
    // Leaving without having sent `started` closes the channel, from which the app concludes that
    // pages are unavailable rather than that this one failed.
    if (hasStarted)
        fail("Its process has ended");
    else
        gtk_main_quit();
}

} // namespace Kesto::Host
