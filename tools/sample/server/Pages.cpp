/*
 * Turns a request path into a finished HTML page, or into nothing when the path matches no page.
 * webPage tests the known addresses one by one; where an address carries an institution and a
 * location, placeAfter reads both ids and checks them against the tour's data before a page is
 * built. The chosen builder returns the body as a string of HTML, which page wraps with the title
 * and the shared style sheet. Nothing is kept here between calls.
 */
#include "server/Pages.h"

#include "server/CampusMap.h"
#include "server/Payloads.h"
#include "tour/Tour.h"

#include <cstdio>

namespace Kesto::Sample {

namespace {

// The radio buttons are shrunk and made transparent rather than removed with display: none, which
// would take them out of the keyboard's reach. The span after each one shows its state through
// :checked + span and :focus + span, so it must stay the input's next sibling.
constexpr const char* style = R"(
* { box-sizing: border-box; }
html { font-size: 15px; }
body { margin: 0; background: #0E1116; color: #fff; font: 1rem/1.5 Inter, sans-serif; }
h1 { font-size: 1.6rem; line-height: 1.2; margin: 0 0 .5rem; }
h2 { font-size: 1.2rem; margin: 2rem 0 .5rem; }
p, label, dd { color: #ffffffb3; margin: 0 0 1rem; }
a { color: #01B4D5; }
small { display: block; color: #50E3C2; font-size: .8rem; margin-bottom: .5rem; }
article { max-width: 44rem; margin: auto; padding: 2rem 1rem; }
.split, .map { display: flex; min-height: 100vh; }
.split aside { flex: 1; background: center / cover; }
.split main { flex: 1; align-self: center; padding: 1rem 2.5rem; }
label { display: block; font-size: .8rem; }
input { font: inherit; font-size: 1rem; }
label > input[name] { display: block; width: 100%; height: 2.75rem; padding: 0 .75rem; color: #fff; background: #ffffff14;
    border: 1px solid #ffffff33; border-radius: .5rem; outline: none; }
label > input[name]:focus { border-color: #01B4D5; }
label > input[name]:user-invalid { border-color: #FF6B6B; }
.row { display: flex; gap: .5rem; }
.row label > input[name] { position: absolute; width: 1px; opacity: 0; }
.row span, button, .button { display: block; padding: .625rem 1rem; border: 0; border-radius: .5rem; font: inherit;
    font-size: 1rem; color: #fff; background: #ffffff14; text-decoration: none; cursor: pointer; }
:checked + span { color: #50E3C2; box-shadow: inset 0 0 0 2px; }
:focus + span { background: #ffffff33; }
button { background: #01B4D5; color: #0E1116; font-weight: 600; }
nav { flex: none; width: 18rem; padding: 1.25rem 1.5rem 0; }
.close { position: fixed; top: 1rem; right: 1rem; background: #0E1116c0; }
nav a { display: flex; align-items: center; gap: .75rem; height: 3rem; color: #fff; text-decoration: none; }
nav b { width: 2rem; line-height: 2rem; border-radius: 50%; text-align: center; background: #01B4D5; color: #0E1116; }
nav [aria-current] b { background: #50E3C2; }
svg { flex: 1; min-width: 0; height: 100vh; background: #15231f; text-anchor: middle; font-size: 3.8px; fill: #ffffffb3; }
svg a circle { fill: #01B4D5; stroke: #0E1116; stroke-width: .6; }
svg [aria-current] circle { fill: #50E3C2; stroke: #fff; }
svg a text { fill: #0E1116; font-size: 5px; font-weight: 600; }
@media (orientation: portrait) {
    .split, .map { flex-direction: column; }
    .split main { flex: none; align-self: stretch; padding: 1.5rem; }
}
)";

/// Only the visitor's role reaches the app; the sample keeps nothing of the rest.
constexpr const char* registrationForm = R"(<h1>Before you set off</h1>
<p>Tell us who is visiting, and we will keep you posted.</p>
<form onsubmit="location.href = 'kesto://message?event=registration&isComplete=1&userType=' + this.userType.value; return false">
<label>Name<input name="visitor" autocomplete="off" autofocus required></label>
<label>Email (optional)<input name="email" type="email" autocomplete="off"></label>
<div class="row">
<label><input type="radio" name="userType" value="student" checked><span>Student</span></label>
<label><input type="radio" name="userType" value="parent"><span>Parent</span></label>
<label><input type="radio" name="userType" value="visitor"><span>Just looking</span></label>
</div>
<div class="row"><button>Register</button>
<a class="button" href="kesto://message?event=registration&amp;isComplete=0">Skip</a></div>
</form>)";

constexpr const char* privacyPolicy = R"(<article><h1>Privacy</h1>
<p>Larkmere College is invented, and its server runs on your own computer. Nothing you do in this tour leaves it.</p>
<h2>What the app stores</h2>
<p>The tour's pictures, films and sounds, the stops you have seen, and your settings.</p>
<h2>What the app reports</h2>
<p>Which stops and hotspots you open, and for how long, under an identifier of your device. The sample server forgets
all of it when it stops. In regions under the GDPR, nothing is reported.</p></article>)";

struct CallToAction {
    std::string_view path;
    const Shot* photo;
    const char* title;
    const char* text;
};

// The paths must agree with the addresses that LocationWriter::actions gives the app: its "ask",
// "visit" and "apply" become /ask, /visit and /apply here, and one renamed on a single side would
// find no page.
constexpr std::array<CallToAction, 3> callsToAction{{
    {"/ask", &Shots::libraryPhoto, "Ask us anything",
        "<p>Students answer the questions here, so expect the truth about the food.</p>"
        "<p>The porters' lodge, under the clock, is open every day from eight until eight.</p>"},
    {"/visit", &Shots::blossomPhoto, "Come and see",
        "<p>Guided walks leave the fountain on Wednesdays and Saturdays at two, by the college clock.</p>"
        "<p>On clear Fridays, stay for the observatory. The last boat leaves the jetty at eleven.</p>"},
    {"/apply", &Shots::hallPhoto, "Make it yours",
        "<p>We ask for your grades, one letter, and a page on something you could not stop thinking about.</p>"
        "<p>Applications close on the first of March. Nobody is turned away for want of money.</p>"},
}};

// Title and body are inserted as they stand, so both have to be HTML already. The charset in the
// content type is what makes the browser read names in other scripts as UTF-8, for the document
// itself does not declare one.
Reply page(const std::string& title, const std::string& body)
{
    return {.contentType = "text/html; charset=utf-8",
        .body = "<!doctype html><html lang='en'><meta name='viewport' content='width=device-width'><title>" + title
            + "</title><style>" + style + "</style>" + body + "</html>"};
}

// The picture's address has no host, so the browser takes it from the page's own and no origin is
// needed. It stands unquoted in url() inside a single-quoted attribute, which rules out spaces,
// quotes and parentheses in picture names.
std::string besidePhoto(const Shot& photo, std::string_view institution, const std::string& content)
{
    return "<div class='split'><aside style='background-image: url(/media/" + photo.picture(pictureWidths.front())
        + ")'></aside><main><small>" + std::string(institution) + "</small>" + content + "</main></div>";
}

// Text comes from the first entry of a stop's words and sound from the first language, so these
// two have to be the same language. Without preload='none', opening the page could fetch the
// narration of every stop at once.
std::string tourAsText(const Location& location, const std::string& origin)
{
    std::string html = "<article><small>The accessible tour</small><h1>" + std::string(location.words.title) + "</h1>";
    const auto entry = [&](const Words& words) {
        html += "<dt>" + std::string(words.title) + "</dt><dd>" + withOrigin(words.description, origin) + "</dd>";
    };
    for (const Stop& stop : location.stops) {
        const Words& words = stop.words.front();
        html += "<h2>" + std::string(words.title) + "</h2>" + withOrigin(words.description, origin)
            + "<audio controls preload='none' src='/media/" + stop.narration(languages.front()) + "'></audio><dl>";
        for (const Hotspot& hotspot : stop.hotspots)
            entry(hotspot.words);
        for (const Exhibit& exhibit : stop.exhibits)
            entry(exhibit.words);
        html += "</dl>";
    }
    return html + "</article>";
}

// The location points into what locations() returns and is used after placeAfter has ended, so
// that collection has to outlive the search.
struct Place {
    std::string institution;
    const Location* location;
};

/// Reads "<prefix><institution id>/<location id>".
std::optional<Place> placeAfter(std::string_view prefix, const std::string& path)
{
    int institution = 0;
    int locationId = 0;
    // The prefix is tested first, so the index is at most the length of the path, where a string
    // still has its terminating null: a path that ends right after the prefix gives sscanf nothing
    // to read and is turned down. Nine characters for each number keep it within an int. Text
    // after the second number is ignored, so "/tour/map/12/34/x" still gives 12 and 34.
    if (!path.starts_with(prefix) || std::sscanf(&path[prefix.size()], "%9d/%9d", &institution, &locationId) != 2)
        return std::nullopt;
    // Both ids have to be known: an unlisted institution has an empty name, which turns down every
    // location.
    const std::string name = nameOfInstitution(institution);
    for (const Location& location : locations()) {
        if (location.id == locationId && !name.empty())
            return Place{name, &location};
    }
    return std::nullopt;
}

} // namespace

std::optional<Reply> webPage(const Request& request, const std::string& origin)
{
    if (const auto place = placeAfter("/registration/", request.path))
        return page("Register", besidePhoto(Shots::hallPhoto, place->institution, registrationForm));
    if (const auto place = placeAfter("/tour/map/", request.path))
        return page("Map", campusMap(*place->location, std::atoi(request.parameter("stopid").c_str())));
    if (const auto place = placeAfter("/tour/ada/", request.path))
        return page("The accessible tour", tourAsText(*place->location, origin));
    if (request.path == "/privacy-policy/")
        return page("Privacy", privacyPolicy);
    // These paths have to match in full, unlike the three prefixes above, so /ask/ with a slash at
    // the end gets no page.
    for (const auto& [path, photo, title, text] : callsToAction) {
        if (request.path == path)
            return page(title, besidePhoto(*photo, institutionName, std::string("<h1>") + title + "</h1>" + text));
    }
    return std::nullopt;
}

} // namespace Kesto::Sample
