/*
 * Builds the host's services as one object and hands the engine pointers to them. The engine sees
 * them through ports(), and results come back when it calls deliver() on the inbox, which gives
 * each service with pending work its turn. The services share one network policy, one HTTP client
 * and one clock.
 */
#include "host/LinuxHost.h"

#include "engine/ports/Inbox.h"
#include "host/Display.h"
#include "host/LinkSocket.h"
#include "host/LinuxDevice.h"
#include "host/Options.h"
#include "host/cloud/HttpCloud.h"
#include "host/dialogs/DrawnDialogs.h"
#include "host/media/FfmpegMedia.h"
#include "host/net/CurlHttpClient.h"
#include "host/net/ProbingConnectivity.h"
#include "host/pictures/BackgroundPictureDecoder.h"
#include "host/text/PangoFonts.h"
#include "host/web/ViewerProcesses.h"

namespace Kesto::Host {

struct LinuxHost::Parts final : Inbox {
    // The links take the folder as the options name it, not the device's resolved one; both go
    // through dataFolderOf() and so end at the same place.
    Parts(Clock& clock, Display& display, const Options& options)
        : clock(clock)
        , display(display)
        , networkPolicy{options.trustedCertificate}
        , device(options)
        , links(options.dataFolder, options.link)
    {
    }

    void deliver() override
    {
        media.update();
        http.update();
        connectivity.update();
        pictures.update();
        webViews.update();
        links.update();
    }

    // The order of these fields matters: they are made from top to bottom and destroyed in
    // reverse. The network policy precedes its users, and the HTTP client and the device precede
    // the connectivity that is built on them.
    Clock& clock;
    Display& display;
    NetworkPolicy networkPolicy;
    LinuxDevice device;
    LinkSocket links;
    CurlHttpClient http{networkPolicy};
    HttpCloud cloud{http, clock};
    ProbingConnectivity connectivity{http, device, clock};
    BackgroundPictureDecoder pictures;
    FfmpegMedia media{networkPolicy, clock};
    PangoFonts fonts;
    DrawnDialogs dialogs{display};
    ViewerProcesses webViews{networkPolicy};
};

LinuxHost::LinuxHost(Clock& clock, Display& display, const Options& options)
    : parts(std::make_unique<Parts>(clock, display, options))
{
}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
LinuxHost::~LinuxHost() = default;

// The addresses lead into the parts and the display, so they hold only while this host and that
// display live. The display fills several ports, two of them through its headset.
Ports LinuxHost::ports() const
{
    Ports ports;
    ports.clock = &parts->clock;
    ports.inbox = parts.get();
    ports.device = &parts->device;
    ports.http = &parts->http;
    ports.cloud = &parts->cloud;
    ports.connectivity = &parts->connectivity;
    ports.pictures = &parts->pictures;
    ports.media = &parts->media;
    ports.window = &parts->display;
    ports.graphics = &parts->display;
    ports.headSensor = &parts->display;
    ports.xr = &parts->display.headset;
    ports.handController = &parts->display.headset;
    ports.fonts = &parts->fonts;
    ports.dialogs = &parts->dialogs;
    ports.deepLinks = &parts->links;
    ports.webViews = &parts->webViews;
    return ports;
}

NetworkPolicy& LinuxHost::networkPolicy()
{
    // This is the very object that the HTTP client, the media and the web views were made with.
    return parts->networkPolicy;
}

void LinuxHost::divertSound(SoundListener listener)
{
    parts->media.divertSound(std::move(listener));
}

} // namespace Kesto::Host
