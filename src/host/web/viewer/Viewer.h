#pragma once

#include "host/web/Channel.h"
#include "host/web/viewer/Glue.h"

#include <webkit2/webkit2.h>

#include <map>

namespace Kesto::Host {

/// A web view in a window that is on no screen, worked by the app through the channel. It ends the main loop when the
/// app lets go. Its pictures go out one at a time, and only while there is a page worth showing.
class Viewer {
public:
    struct Settings {
        std::string url;
        std::string trustedCertificate;
        /// How long the first page may take to begin arriving.
        unsigned stallMilliseconds = 0;
    };

    explicit Viewer(Settings);
    ~Viewer();

private:
    enum class Phase { unsized, loading, shown, failed };

    bool listen();
    void obey(const Packet&);
    void resize(int width, int height, double zoom);
    void load(const std::string& url);
    void goBack();
    void reveal();
    void fail(const std::string& reason);
    void sendPicture();
    /// Replaces the call that is waiting, if any.
    template<auto method>
    void callAfter(unsigned milliseconds);
    void cancelCall();
    void onStall() { fail("The server does not answer"); }

    gboolean onDamage(GdkEvent*);
    gboolean onDecidePolicy(WebKitPolicyDecision*, WebKitPolicyDecisionType);
    bool allowsNavigation(WebKitNavigationAction*, bool wantsNewWindow);
    bool allowsResponse(WebKitResponsePolicyDecision*);
    void onLoadChanged(WebKitLoadEvent);
    gboolean onLoadFailed(WebKitLoadEvent, char* url, GError*);
    gboolean onCertificateRefused(char* url, GTlsCertificate*, GTlsCertificateFlags);
    void onProcessEnded(WebKitWebProcessTerminationReason);

    const Settings settings;
    Channel channel{viewerChannelDescriptor};
    Owned<GtkWidget, gtk_widget_destroy> window;
    WebKitWebView* view;
    Owned<cairo_surface_t, cairo_surface_destroy> picture;

    Phase phase = Phase::unsized;
    /// Of the document that is there.
    std::string address;
    /// Whether that document has come since the last `load` or failure.
    bool hasArrived = false;
    /// Whether a document of another origin than that one has come into one of its frames, which may have gone since.
    bool framesStranger = false;
    std::map<std::string, int> triesByHost;
    guint waitingCall = 0;
    bool hasStarted = false;
    bool isPictureStale = false;
    bool isPictureWithApp = false;
};

} // namespace Kesto::Host
