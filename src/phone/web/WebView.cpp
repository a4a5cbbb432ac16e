/*
 * Builds the web page's surroundings: a loading ring, a notice with a close button, and a toolbar
 * if asked for. The constructor opens the page and awake() builds the nodes; showToolbar() and
 * hide() need those nodes. After that update() steps the fade and reads the page's state each
 * frame, so nothing has to report a change of state or address. Closing is only signalled, through
 * shouldClose, and left to the owner.
 */
#include "phone/web/WebView.h"

#include "engine/Engine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "kernel/Unicode.h"
#include "phone/web/PageSurface.h"

namespace Kesto::MVC {

namespace {

constexpr float toolbarHeight = Theme::touchTarget;
constexpr double ringDegreesPerSecond = 360;
constexpr float titleHeight = 20;
/// Of the toolbar's texts from either end, clear of its close button.
constexpr float toolbarTextInset = Theme::touchTarget + Theme::margin;

/// Above the page's site, or in the middle of the bar while there is none to show.
Place titlePlace(bool besideSite)
{
    // Alone, the title is centred by leaving half of the spare height above it; with a site below,
    // it moves up to 4.
    const float top = besideSite ? 4 : (toolbarHeight - titleHeight) / 2;
    return {Anchor::topStretch, {0, titleHeight}, {toolbarTextInset, top}};
}

struct Origin {
    std::string_view scheme;
    /// With the port, unless that is the scheme's own.
    std::string_view host;

    // Cuts a url down to what two pages of one origin share. With the scheme https, the rest
    // "me@host:443/a" loses its path, then the user part, then the usual port, and leaves "host".
    explicit Origin(std::string_view url)
    {
        const std::size_t colon = url.find(':');
        // Leaves both parts empty, and so equal to no origin.
        if (colon == url.npos || url.substr(colon, 3) != "://")
            return;
        scheme = url.substr(0, colon);
        host = url.substr(colon + 3);
        host = host.substr(0, host.find_first_of("/?#"));
        if (const std::size_t at = host.rfind('@'); at != host.npos)
            host.remove_prefix(at + 1);
        // Every scheme but "http" is taken to have 443 as its usual port. Another port stays part
        // of the host and must match.
        const std::string_view usualPort = scheme == "http" ? ":80" : ":443";
        if (host.ends_with(usualPort))
            host.remove_suffix(usualPort.size());
    }

    // Letter case does not matter. An empty host equals nothing, not even another empty one, so
    // two urls without a host never pass as the same origin.
    bool operator==(const Origin& other) const
    {
        using Helpers::toUpperCase;
        return !host.empty() && toUpperCase(scheme) == toUpperCase(other.scheme)
            && toUpperCase(host) == toUpperCase(other.host);
    }
};

} // namespace

WebView::WebView(const std::string& url)
    : page(engine().ports.webViews->open(url))
{
}

// refreshStatus() comes last because it uses the ring, the notice and the reason made before it;
// it also sets the right one visible before the first update.
void WebView::awake()
{
    group = &node().add<CanvasGroup>();
    group->alpha = 0;
    node().add<Image>(Theme::ink);
    content = &box(node(), "Content");

    ring = &shape(*content, "Ring", Theme::text, {Anchor::center, Vec2(Theme::ringSize)}, Image::fullyRound);
    ring->outlineWidth = 3;
    ring->fillMethod = Fill::Method::radial;
    // The gap in the circle is what makes its turning visible.
    ring->fillAmount = 0.75f;

    box(*content, "Page").add<PageSurface>(*page).backKeyPressed.connect(*this, [this] {
        page->goBack();
        backKeyPressed.emit();
    });
    buildNotice(*content);
    refreshStatus();
}

void WebView::buildNotice(Node& parent)
{
    LayoutGroup& lines = column(parent, "Notice", {Anchor::center, {320, 0}}, Theme::margin);
    notice = &lines.node();
    notice->add<ContentSizeFitter>();
    icon(*notice, "Icon", Icon::language, {Anchor::top, Vec2(40)}, 40).color = Theme::secondaryText;
    reason = &paragraph(*notice, "Reason", Theme::centered(Theme::body));
    Node& buttonRow = box(*notice, "Buttons", {Anchor::topStretch, {0, Theme::touchTarget}});
    // Gives a way out of a failed page even when there is no toolbar.
    textButton(buttonRow, "Close", "Close", {Anchor::center, {120, 0}}, {*this, [this] { shouldClose.emit(); }});
}

// Call it once, as each call would add another bar. It moves the content down by the bar's height,
// and from then on refreshStatus() keeps the site up to date.
void WebView::showToolbar(const std::string& titleText)
{
    Place::within(0, toolbarHeight, 0, 0).applyTo(*content);
    Node& bar = box(node(), "Toolbar", {Anchor::topStretch, {0, toolbarHeight}});
    shape(bar, "Edge", Theme::hairline, {Anchor::bottomStretch, {0, 1}});
    iconButton(bar, "Close", Icon::close, {Anchor::left, {}, {Theme::gap, 0}}, {*this, [this] { shouldClose.emit(); }},
        ThemedButton::Style::bare);

    title = &label(bar, "Title", Theme::centered(Theme::strong), titlePlace(false), titleText);
    title->overflow = Text::Overflow::ellipsis;
    site =
        &label(bar, "Site", Theme::centered(Theme::caption), {Anchor::bottomStretch, {0, 16}, {toolbarTextInset, 5}});
    site->overflow = Text::Overflow::ellipsis;
    site->color = Theme::secondaryText;
}

// Sets only the rate, which update() applies: 0.4 seconds gives 2.5 a second. The time must be
// above zero.
void WebView::show(float fadeSeconds)
{
    fadeRate = 1 / fadeSeconds;
}

void WebView::hide(float fadeSeconds)
{
    fadeRate = -1 / fadeSeconds;
    // Takes effect before the fade ends, so neither the buttons nor the page react while the view
    // disappears.
    group->interactable = false;
}

bool WebView::isShowingPageOf(std::string_view origin) const
{
    // Reads the address at the time of the call, so the answer changes as the page navigates.
    return Origin(page->address()) == Origin(origin);
}

void WebView::update()
{
    // The clamp ends the fade; the rate can stay set without harm.
    group->alpha = std::clamp(group->alpha + fadeRate * engine().time.realDelta, 0.0f, 1.0f);
    refreshStatus();
}

void WebView::refreshStatus()
{
    using enum WebPage::State;
    const WebPage::State state = page->state();
    ring->setEnabled(state == loading);
    // The remainder keeps the angle small however long the app runs: 2.25 seconds make 810
    // degrees, drawn as 90. The minus turns it clockwise.
    ring->node().localRotation = fromEuler({0, 0, -std::fmod(engine().time.realNow * ringDegreesPerSecond, 360)});
    notice->setActive(state == failed || state == unavailable);
    reason->text = state == failed ? "This page could not be loaded." : "The web view cannot start on this device.";
    // Null until showToolbar(), which makes the title along with it.
    if (site) {
        const std::string_view host = Origin(page->address()).host;
        // The text and the title's place are touched only when the host changes, not each frame.
        if (host != site->text) {
            site->text = host;
            titlePlace(!host.empty()).applyTo(title->node());
        }
    }
}

} // namespace Kesto::MVC
