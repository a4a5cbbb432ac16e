/*
 * Drives the web overlay from end to end. A test gives the sample server its pages, opens one in
 * the overlay, and then judges the outcome by screen pixels, widgets, the server's requests, the
 * log and the user's records. Pages paint themselves a plain colour to say how far they have come,
 * so a colour wait is also what keeps a test in step with a page's script. Routes must be in place
 * before the page that needs them is opened, and a display must be chosen before the journey
 * starts.
 */
#include "bus/UIMessages.h"
#include "content/Stop.h"
#include "content/records/UserRecords.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/LinkSocket.h"
#include "host/net/NetworkPolicy.h"
#include "journeys/Looks.h"
#include "presentation/ScreenModels.h"
#include "presentation/Theme.h"
#include "support/Journey.h"
#include "support/VirtualScreen.h"
#include "tour/Tour.h"

namespace Kesto::Testing {
namespace {

using namespace MVC;
using Analytics::EventName;
using Analytics::PName;

// The same values as #f00, #0f0 and #00f in the pages, so that what a script paints can be matched
// on the screen.
constexpr Color red = Color::hex(0xFF0000);
constexpr Color green = Color::hex(0x00FF00);
constexpr Color blue = Color::hex(0x0000FF);

/// Gives the web view an X server. It comes before the journey, since the environment must not change under threads.
struct WebDisplay {
    WebDisplay()
    {
        // Members are built before the constructor's body runs, so the screen already has its name
        // here.
        setenv("DISPLAY", screen.name().c_str(), true);
        // Without this, GTK could pick a Wayland session of the machine and pass over the virtual
        // screen.
        setenv("GDK_BACKEND", "x11", true);
        // Some containers allow no sandbox, and there the app shows no page. These tests load only their own.
        if (std::system("bwrap --unshare-all --ro-bind / / --proc /proc true") != 0)
            setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", true);
    }

    // The body runs before `screen` is destroyed, and after the journey, which is a later base,
    // has gone. So DISPLAY does not outlive the screen it names.
    ~WebDisplay() { unsetenv("DISPLAY"); }

    VirtualScreen screen;
};

// With no DISPLAY and the backend held to X11, GTK has nothing to open, even on a desktop that
// runs Wayland.
struct NoDisplay {
    NoDisplay()
    {
        unsetenv("DISPLAY");
        setenv("GDK_BACKEND", "x11", true);
    }
};

Sample::Reply html(const std::string& body)
{
    // The body is left open for the parser to close, so callers just append to it. Without the
    // margin, blocks begin at the very edge, which the tests' pixel positions count on.
    return {.contentType = "text/html; charset=utf-8", .body = "<!doctype html><body style='margin: 0'>" + body};
}

/// A page that sends these messages in turn, and then turns green.
Sample::Reply pageSending(const std::vector<std::string>& queries)
{
    std::string list;
    // The queries "a" and "b" become ['a','b',], where the last comma does no harm. A query must
    // hold no single quote. No queries give [], and the page turns green as soon as it has loaded.
    for (const std::string& query : queries)
        list += "'" + query + "',";
    // Setting the location again would replace a navigation that is still pending. The request and
    // the 50 ms after each message let it arrive before the next one is sent.
    return html("<script>onload = async () => { for (const query of [" + list + R"(]) {
        location = 'kesto://message?' + query;
        await fetch(location.origin + '/generate_204');
        await new Promise(resolve => setTimeout(resolve, 50));
    } document.body.style.background = '#0f0'; }</script>)");
}

// Bases are built in the order written, so `Display` has set the environment by the time `Journey`
// is constructed.
template<typename Display>
struct PageJourney : testing::Test, Display, Journey {
    explicit PageJourney(Sample::ServerOptions options = {})
        : Journey(options)
    {
    }

    // Asks for the overlay directly, with no button. It waits for the overlay and not for the
    // page's content, so a test has to wait for a colour or a notice before it relies on the page.
    void open(const std::string& url)
    {
        const auto model = std::make_shared<NativeWebOverlayModel>(url, "Page", 0, false, false);
        post<Notify::RequestUI>(UIType::web2DOverlay, model, false, 0.0f, ScreenOrientation::landscapeLeft);
        waitFor(UIType::web2DOverlay);
    }

    void openWith(std::string_view button)
    {
        waitFor(UIType::main);
        waitFor([&] { return canTap(button); });
        play(1);
        tap(button);
        waitFor(UIType::web2DOverlay);
    }

    /// From (0, 0) at the top left of the screen to (1, 1).
    Vec2 at(float x, float y) { return Vec2(x, 1 - y) * display.screenSize(); }

    // `where` defaults to the place of the call and is handed on, so that a wait that fails can
    // name the test's line and not this one.
    void waitForColor(Vec2 point, Color color, Where where = Where::current())
    {
        waitFor([&] { return bool(looksLike(pixel(point), color)); }, where);
    }

    // The text is read only once the close button can be tapped, when the notice is really up.
    std::string waitForNotice(Where where = Where::current())
    {
        waitFor([&] { return canTap("Notice/Close"); }, where);
        return widget("Notice/Reason").template get<Text>()->text;
    }

    void close(std::string_view button, Where where = Where::current())
    {
        tap(button);
        waitForClosed(UIType::web2DOverlay, where);
        // Time stands still while a page is open, so closing it has to set time going again.
        EXPECT_EQ(engine.time.scale, 1);
    }

    // One press need not close the overlay: it goes back a page if there is one, and even with no
    // page at all it leaves the overlay showing.
    void pressBackTwice()
    {
        key(Key::escape);
        key(Key::escape);
        waitForClosed(UIType::web2DOverlay);
    }
};

using WebJourney = PageJourney<WebDisplay>;
using NoWebViewJourney = PageJourney<NoDisplay>;

struct RegistrationJourney : WebJourney {
    RegistrationJourney()
        : WebJourney({.registration = true})
    {
    }

    void startAtForm()
    {
        start({Tour::oldCampus, Tour::cherryWalk});
        waitFor(UIType::web2DOverlay);
        EXPECT_EQ(display.orientation(), ScreenOrientation::portrait);
        // The accent colour at the left of the button row shows that the form is drawn. Keys or
        // taps sent earlier could miss it.
        waitForColor(at(0.06f, formButtons), Theme::accent);
    }

    // How far down the screen the form's buttons lie, as a share of its height. Both the wait for
    // the form and the tap that skips it depend on it.
    static constexpr float formButtons = 0.955f;
};

TEST_F(RegistrationJourney, AVisitorFillsInTheForm)
{
    startAtForm();
    // No field is tapped first, so the keys count from where the form itself puts the focus.
    // Another field in between would change where the two tabs land, and with it the role that is
    // recorded.
    type("Zoë");
    for (const Key each : {Key::tab, Key::tab, Key::rightArrow, Key::enter})
        key(each);
    waitForStop(Tour::cherryWalk);

    EXPECT_TRUE(core().config.user.hasRegistered());
    EXPECT_TRUE(UserRecords::instance().general.userHasRegistered);
    EXPECT_EQ(UserRecords::instance().general.userRole.value(), "parent");
    EXPECT_EQ(recordsOf(EventName::registrationOpened).at(0)[PName::initiatedBy], "welcome screen");
    EXPECT_EQ(recordsOf(EventName::registrationSubmitted).size(), 1u);
    EXPECT_EQ(recordsOf(EventName::registrationClosed).size(), 1u);
    EXPECT_EQ(display.orientation(), ScreenOrientation::landscapeLeft);
    EXPECT_FALSE(display.isTextInputActive);
}

// Skipping leads to the same stop as filling in the form, but registers nobody and records no
// submission.
TEST_F(RegistrationJourney, AVisitorSkipsTheForm)
{
    startAtForm();
    tap(at(0.33f, formButtons));
    waitForStop(Tour::cherryWalk);
    EXPECT_FALSE(core().config.user.hasRegistered());
    EXPECT_TRUE(recordsOf(EventName::registrationSubmitted).empty());
}

TEST_F(WebJourney, AMarkerOnTheMapLeadsToItsStop)
{
    // This point takes the accent colour once the map is drawn. `at` turns 0.256 from the top into
    // 1 - 0.256 = 0.744 from the bottom, then scales it by the screen's size.
    const Vec2 listedStop = at(0.034f, 0.256f);
    startAt(Tour::cherryWalk);
    openWith("Map");
    waitForColor(listedStop, Theme::accent);
    tap(at(0.741f, 0.316f));
    waitForStop(Tour::readingRoom);
    EXPECT_FALSE(isOpen(UIType::web2DOverlay));
    EXPECT_TRUE(showsPanorama(*Sample::locations().front().stops[2].shot));
    EXPECT_EQ(recordsOf(EventName::mapShown).at(0)[PName::sceneId], "1004");
    const Record choice = recordsOf(EventName::mapMarkerSelected).at(0);
    EXPECT_EQ(choice[PName::sceneId], "1004");
    EXPECT_EQ(choice[PName::selectedScene], "1003");

    // Its close button chooses the stop that is shown already.
    openWith("Map");
    waitForColor(listedStop, Theme::accent);
    tap(at(0.937f, 0.08f));
    waitForClosed(UIType::web2DOverlay);
    waitForStop(Tour::readingRoom);
    // One for leaving by the marker and one for the close button: both ways out count as closing
    // the map.
    EXPECT_EQ(recordsOf(EventName::mapClosed).size(), 2u);
}

TEST_F(WebJourney, ACallToActionOpensUnderAToolbar)
{
    startAt(Tour::cherryWalk);
    openWith("Call To Action 2");
    play(0.5);
    EXPECT_TRUE(looksLike(pixel(at(0.98f, 0.5f)), Theme::ink));
    waitFor([&] { return pixel(at(0.25f, 0.9f)).r > 0.3f; }); // The photo beside the words.
    // Opening the page must ask the server for it just once.
    EXPECT_EQ(server.requests("/visit").size(), 1u);
    EXPECT_EQ(widget("Toolbar/Title").get<Text>()->text, "Visit");
    // The toolbar shows the site without its scheme, so the scheme is put back before the two are
    // compared.
    EXPECT_EQ("https://" + widget("Toolbar/Site").get<Text>()->text, server.url());
    close("Toolbar/Close");
}

TEST_F(WebJourney, TheSamplePagesFitEveryWindow)
{
    startAt(Tour::cherryWalk);
    for (const Vec2& size : lookedAtSizes) {
        display.resize(size);
        for (const char* button : {"Map", "Call To Action 2"}) {
            openWith(button);
            // The overlay is open before its page is, so the picture waits until the ring is
            // switched off.
            waitFor([&] { return !widget("WebView/Content/Ring").get<Image>()->isEnabled(); });
            play(1);
            saveLook(*this, button);
            // `openWith` needs the main screen again for the next button.
            pressBackTwice();
        }
    }
}

TEST_F(WebJourney, TheRegistrationFormFitsEveryWindow)
{
    startAt(Tour::cherryWalk);
    for (const Vec2& size : lookedAtSizes) {
        display.resize(size);
        // The form is requested directly, so that one journey can show it again at each size.
        const auto model = std::make_shared<NativeWebOverlayModel>(
            registrationUrlOf(stop().location), NativeWebOverlayModel::registrationLabel, -1, false, false);
        post<Notify::RequestUI>(UIType::web2DOverlay, model, false, 0.0f, ScreenOrientation::portrait);
        waitFor(UIType::web2DOverlay);
        waitFor([&] { return !widget("WebView/Content/Ring").get<Image>()->isEnabled(); });
        play(1);
        saveLook(*this, "registration");
        pressBackTwice();
    }
}

TEST_F(WebJourney, APageTakesKeysAndScrollsWithTheFingerAndTheWheel)
{
    // The field turns blue when it gets the focus. The block turns green only if Enter finds
    // exactly the expected text, so one colour checks the letters beyond ASCII and the editing
    // keys together.
    server.route("/page", html(R"(<div style='height: 400px; background: #f00'><input style='width: 700px; height: 99px'
        onfocus='style.background = "#00f"'
        onkeydown='if (event.key == "Enter" && value == "é Ж!c") parentNode.style.background = "#0f0"'></div>
        <a href='/privacy-policy/' style='display: block; height: 4000px; background: #00f'></a>)"));
    startAt(Tour::cherryWalk);
    open(server.url("/page"));
    waitForColor(at(0.5f, 0.5f), red);
    tap(at(0.5f, 0.1f));
    waitForColor(at(0.5f, 0.1f), blue);
    // Backspace takes the x away, the left arrow steps before the c, and the exclamation mark goes
    // in there: "é Жcx" becomes "é Жc" and then "é Ж!c".
    type("é Жcx");
    key(Key::backspace);
    key(Key::leftArrow);
    type("!");
    key(Key::enter);
    waitForColor(at(0.5f, 0.5f), green);

    // The link begins 640 pixels down. It follows the finger, and is not clicked by it.
    const auto waitForEdgeAt = [&](float top, Color above = green, Where where = Where::current()) {
        waitFor(
            [&] {
                // Here y counts up from the bottom of a screen 720 pixels high. An edge 340 from
                // the top lies at 380, so the pixels at 384 and 376 are checked, four to either
                // side.
                return looksLike(pixel({600, 724 - top}), above) && looksLike(pixel({600, 716 - top}), blue);
            },
            where);
    };
    // The finger starts on the link and moves up by 300 pixels, which takes the edge from 640 to
    // 340.
    drag({600, 40}, {600, 340}, 0.25, 0.5);
    waitForEdgeAt(340);
    // The wheel brings the page down again by 192 pixels, from 340 to 532. That is short of 640,
    // so the page's top does not cut the movement off.
    wheel({600, 300}, 2);
    waitForEdgeAt(532);
    EXPECT_TRUE(server.requests("/privacy-policy/").empty());

    // Back loads the page afresh, where it was.
    tap(at(0.5f, 0.9f));
    waitForColor(at(0.02f, 0.5f), Theme::ink);
    key(Key::escape);
    // Red instead of green shows that the typed text is gone with the old page, while the edge at
    // 532 shows that the scroll position was kept.
    waitForEdgeAt(532, red);
    EXPECT_TRUE(isOpen(UIType::web2DOverlay));
    key(Key::escape);
    waitForClosed(UIType::web2DOverlay);
}

TEST_F(WebJourney, MessagesThatAskForNothingLeaveThePageOpen)
{
    // In turn: no event, an event without a value, an unknown event, a stop id with a letter after
    // it, a stop id that leads nowhere here, and a registration that is not marked complete.
    server.route("/page",
        pageSending({"stopid=1001", "event", "event=other", "event=stopchanged&stopid=1001x",
            "event=stopchanged&stopid=1006", "event=registration&userType=old+friend%26%C3%A9"}));
    startAt(Tour::cherryWalk);
    open(server.url("/page"));
    waitForColor(at(0.5f, 0.5f), green);
    EXPECT_EQ(takeExceptions(),
        std::vector<std::string>({"Message did not contain event", "Message did not contain a stop id"}));
    // The plus becomes a space, %26 an ampersand and %C3%A9 an é. The ampersand must be decoded
    // after the query is split, or the role would end at "old friend".
    EXPECT_EQ(UserRecords::instance().general.userRole.value(), "old friend&é");
    EXPECT_FALSE(core().config.user.hasRegistered());
    EXPECT_EQ(stopId(), Tour::cherryWalk);
    EXPECT_TRUE(isShowing(UIType::web2DOverlay));
}

TEST_F(WebJourney, AStrangersMessagesAreIgnored)
{
    // The same server by another name, behind one that begins like the web host.
    const std::string webHost = server.url();
    const std::string stranger = webHost + "@localhost" + webHost.substr(webHost.rfind(':'));
    server.route("/page", pageSending({"event=stopchanged&stopid=1001", "event=registration&isComplete=1"}));
    startAt(Tour::cherryWalk);
    open(stranger + "/page");
    waitForColor(at(0.5f, 0.5f), green);
    EXPECT_FALSE(core().config.user.hasRegistered());
    pressBackTwice();
    EXPECT_EQ(stopId(), Tour::cherryWalk);
    // Both messages did reach the app, so nothing happened because they were refused and not
    // because they were lost.
    EXPECT_EQ(log.count("page message"), 2);

    // The same page from the web host itself does change the stop, which shows that the messages
    // were well formed.
    open(webHost + "/page");
    waitForStop(Tour::greatCourt);
}

/// Once the navigations have had time to reach the app, the body turns `color`.
std::string settlingTo(const std::string& color)
{
    // These statements use await, so they fit only inside an async function.
    return "await fetch(location.origin + '/generate_204'); await new Promise(resolve => setTimeout(resolve, 50));"
           "document.body.style.background = '"
        + color + "';";
}

/// Over the whole of its document, and opening a new window.
const std::string link =
    "<a target=_blank href='kesto://message?event=registration&amp;userType=stranger&amp;isComplete=1'"
    " style='display: block; height: 100vh'></a>";

/// A frame over the upper half of the page.
std::string frameOf(const std::string& url)
{
    return "<iframe src='" + url + "' style='display: block; border: 0; width: 100%; height: 50vh'></iframe>";
}

TEST_F(WebJourney, APageThatFramesAStrangerCannotSpeak)
{
    // The same server by another name is another origin.
    const std::string webHost = server.url();
    // The last colon stands before the port, so this takes the port over and changes only the
    // name.
    const std::string stranger = "https://localhost" + webHost.substr(webHost.rfind(':'));
    // The frame speaks by itself as it loads and then tells its parent. When tapped, its link
    // speaks through a new window, and its script then tries to steer the top page. That may
    // throw, which the script catches so that it still turns blue.
    server.route("/frame",
        html(link + R"(<script>
        onload = async () => {
            location = 'kesto://message?event=registration&userType=stranger&isComplete=1';
            )"
            + settlingTo("#0f0") + R"(
            parent.postMessage('spoken', '*');
        };
        onclick = async () => {
            )"
            + settlingTo("#0f0") + R"(
            try { top.location = 'kesto://message?event=stopchanged&stopid=1001'; } catch (error) {}
            )"
            + settlingTo("#00f") + R"(
        };</script>)"));
    // The page comes from the web host, but it may not speak either while it holds a stranger's
    // frame. It waits for the frame's word, so that its message comes second.
    server.route("/page",
        html(frameOf(stranger + "/frame") + R"(<script>
        onmessage = async () => { location = 'kesto://message?event=stopchanged&stopid=1001'; )"
            + settlingTo("#0f0") + R"( };
        </script>)"));
    // The web view lets the test's certificate through for a host only where its top document has been, so the visit
    // passes the stranger's first.
    server.route("/way", html("<script>location = '" + server.url("/page") + "'</script>"));
    startAt(Tour::cherryWalk);
    open(stranger + "/way");
    waitForColor(at(0.5f, 0.25f), green);
    waitForColor(at(0.5f, 0.75f), green);
    tap(at(0.5f, 0.25f));
    waitForColor(at(0.5f, 0.25f), blue);

    EXPECT_FALSE(core().config.user.hasRegistered());
    EXPECT_FALSE(UserRecords::instance().general.userRole.value());
    EXPECT_EQ(stopId(), Tour::cherryWalk);
    EXPECT_TRUE(isShowing(UIType::web2DOverlay));
    // One from the frame as it loads, one from the page, one from the link and one through the top
    // window. All four arrived and none had an effect.
    EXPECT_EQ(log.count("page message"), 4);
}

TEST_F(WebJourney, APageBroughtBackIsJudgedAsItComesAgain)
{
    const std::string webHost = server.url();
    const std::string stranger = "https://localhost" + webHost.substr(webHost.rfind(':'));
    // Each time it is shown, the stranger's frame asks to register its visitor as a stranger.
    server.route("/frame",
        html("<script>onpageshow = () => location = "
             "'kesto://message?event=registration&userType=stranger&isComplete=1';</script>"));
    // A page goes on to the second page, which goes back to it; shown again, it turns green once it has spoken.
    const std::string comingBack = R"(<script>
        const isBack = event => event.persisted || performance.getEntriesByType('navigation')[0].type == 'back_forward';
        onload = event => { if (!isBack(event)) setTimeout(() => location = '/second', 50); };
        onpageshow = async event => {
            if (!isBack(event))
                return;
            )";
    // `comingBack` ends inside its last handler, so each page adds what it does when shown again
    // and closes the brace itself. `isBack` covers both ways of returning: `persisted` for a page
    // kept in memory, and the navigation type for one loaded anew.
    server.route("/page", html(frameOf(stranger + "/frame") + comingBack + settlingTo("#0f0") + "};</script>"));
    server.route("/second", html("<script>onload = () => setTimeout(() => history.back(), 50);</script>"));
    server.route("/way", html("<script>location = '" + server.url("/page") + "'</script>"));
    startAt(Tour::cherryWalk);
    open(stranger + "/way");
    waitForColor(at(0.5f, 0.75f), green);
    EXPECT_FALSE(core().config.user.hasRegistered());
    EXPECT_FALSE(UserRecords::instance().general.userRole.value());
    EXPECT_EQ(stopId(), Tour::cherryWalk);
    // The frame speaks at each showing, once on the first visit and once on the return.
    EXPECT_EQ(log.count("page message"), 2);
    pressBackTwice();

    // A page that frames nothing still speaks for itself when it is brought back.
    server.route("/alone",
        html(comingBack + "location = 'kesto://message?event=registration&userType=visitor&isComplete=1';};</script>"));
    open(server.url("/alone"));
    waitForClosed(UIType::web2DOverlay);
    EXPECT_TRUE(core().config.user.hasRegistered());
    EXPECT_EQ(UserRecords::instance().general.userRole.value(), "visitor");
    EXPECT_EQ(stopId(), Tour::cherryWalk);
}

TEST_F(WebJourney, ANewWindowCannotSpeakButThePageCan)
{
    server.route("/frame", html(""));
    // This frame is of the page's own origin, so it does not silence the page. The page settles
    // before it speaks, since its own message ends the visit and the new window's has to arrive
    // before that.
    server.route("/page",
        html(frameOf("/frame") + link + R"(<script>onclick = async () => {
        )" + settlingTo("#fff")
            + R"(
        location = 'kesto://message?event=stopchanged&stopid=1001';
    }</script>)"));
    startAt(Tour::cherryWalk);
    open(server.url("/page"));
    waitForColor(at(0.5f, 0.75f), Color::white());
    // White is also the colour of a page that has done nothing yet, so it proves less than a
    // painted one. The script gets some more time before the tap.
    play(1);
    tap(at(0.5f, 0.75f));
    waitForStop(Tour::greatCourt);
    EXPECT_FALSE(core().config.user.hasRegistered());
    EXPECT_FALSE(UserRecords::instance().general.userRole.value());
    // Only the message from the new window is logged. The page's own was obeyed.
    EXPECT_EQ(log.count("page message"), 1);
}

TEST_F(WebJourney, APageThatFailsSaysSoAndCanBeClosed)
{
    const Sample::Server untrusted;
    Sample::Server gone;
    // It is switched off only after it has started, so it still has an address, but nobody answers
    // there.
    gone.switchOff();
    server.fail({.failure = Sample::Failure::stall, .path = "/ask"});
    startAt(Tour::cherryWalk);

    const std::string localFile = "file://" + server.certificateFile().string();
    for (const auto& url :
        {server.url("/none"), gone.url("/ask"), untrusted.url("/ask"), localFile, server.url("/ask")}) {
        SCOPED_TRACE(url);
        // Only the stalled page needs the short limit. It comes last, so the other failures must
        // show themselves without it.
        if (url == server.url("/ask"))
            host.networkPolicy().stallLimit = std::chrono::milliseconds(300);
        open(url);
        EXPECT_EQ(waitForNotice(), "This page could not be loaded.");
        close("Notice/Close");
    }
    // The connection ended at the certificate, before a request was sent.
    EXPECT_TRUE(untrusted.requests().empty());
}

TEST_F(WebJourney, ADeepLinkEndsThePageAndTimeGoesOn)
{
    server.route("/page", pageSending({}));
    startAt(Tour::cherryWalk);
    open(server.url("/page"));
    waitForColor(at(0.5f, 0.5f), green);
    EXPECT_EQ(engine.time.scale, 0);

    // If the link cannot be sent, there is no stop to wait for, so the test ends here.
    ASSERT_TRUE(Host::LinkSocket::send(device.facts.dataFolder, "kesto://open?inst_id=42&loc_id=102&stop_id=1007"));
    waitForStop(Tour::observatory);
    EXPECT_EQ(engine.time.scale, 1);
    EXPECT_FALSE(display.isTextInputActive);
}

TEST_F(NoWebViewJourney, ThePageSaysSoAndCanBeClosed)
{
    startAt(Tour::cherryWalk);
    open(server.url("/ask"));
    EXPECT_EQ(waitForNotice(), "The web view cannot start on this device.");
    close("Notice/Close");

    open(server.url("/ask"));
    pressBackTwice();
    open(server.url("/ask"));
    // A single press, given time to take effect, must leave the overlay up.
    key(Key::escape);
    play(2);
    EXPECT_TRUE(isShowing(UIType::web2DOverlay));
}

TEST_F(NoWebViewJourney, TheNoticeAndAToolbarWithALongTitleFitEveryWindow)
{
    const std::string title = "Ask us anything about the campus, the courses, the halls and the lake";
    startAt(Tour::cherryWalk);
    for (const Vec2& size : lookedAtSizes) {
        display.resize(size);
        const auto model = std::make_shared<NativeWebOverlayModel>(server.url("/ask"), title, 0, false, true);
        post<Notify::RequestUI>(UIType::web2DOverlay, model, false, 0.0f, ScreenOrientation::landscapeLeft);
        waitFor(UIType::web2DOverlay);
        waitForNotice();
        saveLook(*this, "notice");
        // With no site to name under it, the title lies in the middle of the bar.
        const Node& titleNode = widget("Toolbar/Title");
        // Both heights are in screen pixels, and the title's is taken at the middle of its
        // rectangle. Two pixels of difference are allowed.
        EXPECT_NEAR(
            screenPosition(titleNode, Vec3(titleNode.rect().bounds().center(), 0))->y, locate("Toolbar/Close").y, 2);
        close("Notice/Close");
    }
}

} // namespace
} // namespace Kesto::Testing
