/*
 * Builds the HTML for a map of the campus with numbered stops. grounds() draws the fixed plan
 * through Plan, and campusMap() walks the location's stops once, filling a list and a set of
 * markers that carry the same numbers and links. The pieces are joined at the end with the markers
 * after the grounds, because SVG paints later elements on top.
 */
#include "server/CampusMap.h"

#include "tour/Tour.h"

#include <sstream>

namespace Kesto::Sample {

namespace {

/// In metres; y runs south, as SVG has it.
class Plan {
public:
    void rectangle(const Campus::Plot& plot, const char* colour)
    {
        // SVG places a rectangle by its top left corner, here the north-west one. A plot with
        // north 10 and depth 4 spans y from -10 to -6.
        svg << "<rect x='" << plot.west << "' y='" << -plot.north << "' width='" << plot.width() << "' height='"
            << plot.depth() << "' rx='.8' fill='" << colour << "'/>";
    }

    void ellipse(Campus::Point centre, float halfWidth, float halfDepth, const char* colour)
    {
        svg << "<ellipse cx='" << centre.x << "' cy='" << -centre.z << "' rx='" << halfWidth << "' ry='" << halfDepth
            << "' fill='" << colour << "'/>";
    }

    void circle(Campus::Point centre, float radius, const char* colour) { ellipse(centre, radius, radius, colour); }

    void caption(Campus::Point place, const char* text)
    {
        svg << "<text x='" << place.x << "' y='" << -place.z << "'>" << text << "</text>";
    }

    std::ostringstream svg;
};

std::string grounds()
{
    using namespace Campus;
    constexpr const char* lawn = "#1d3a30";
    constexpr const char* path = "#39434d";
    constexpr const char* water = "#0d3b4d";
    constexpr const char* building = "#7d8b99";
    Plan plan;
    // The order is the stacking: the island has to follow the lake and the buildings the paths, or
    // they would be covered.
    plan.ellipse(lakeCentre, lakeHalfWidth, lakeHalfDepth, water);
    plan.circle(island, 11, lawn);
    plan.rectangle(court, lawn);
    for (const Plot& way : {cherryWalk, promenade, avenue, crossing, jetty})
        plan.rectangle(way, path);
    // The smaller circle of water leaves a ring of path 5.5 m wide around the fountain.
    plan.circle(fountain, 9.5f, path);
    plan.circle(fountain, 4, water);
    plan.circle(sundial, 6.5f, path);
    for (const Plot& plot : {foundersHall, tower, library, weaversRow, boathouse})
        plan.rectangle(plot, building);
    plan.circle(observatory, 5, building);
    plan.caption({0, 0, foundersHall.north + 3}, "Founders' Hall");
    plan.caption({library.east + 10, 0, library.centre().z}, "Library");
    plan.caption({weaversRow.west - 16, 0, weaversRow.centre().z}, "Weavers' Row");
    plan.caption(lakeCentre + Point(55, 0, 0), "The Mere");
    return plan.svg.str();
}

std::string choiceOf(int stopId)
{
    // The ampersand is escaped because the link goes into an HTML attribute; the app receives a
    // plain one.
    return "kesto://message?event=stopchanged&amp;stopid=" + std::to_string(stopId);
}

} // namespace

std::string campusMap(const Location& location, int currentStopId)
{
    std::ostringstream list;
    std::ostringstream markers;
    int number = 0;
    for (const Stop& stop : location.stops) {
        // Both endings begin with the quote that closes href. If no stop has the current id, none
        // is marked.
        const std::string link =
            "<a href='" + choiceOf(stop.id) + (stop.id == currentStopId ? "' aria-current='true'>" : "'>");
        const std::string_view title = stop.words.front().title;
        // The number goes up here, and the marker below reuses it, so this line must come first.
        list << link << "<b>" << ++number << "</b>" << title << "</a>";
        // A marker stands where the camera of the stop's shot stands, with z negated as in Plan.
        markers << link << "<title>" << title << "</title><g transform='translate(" << stop.shot->eye.x << ' '
                << -stop.shot->eye.z << ")'><circle r='5'/><text y='1.8'>" << number << "</text></g></a>";
    }
    // The map has no toolbar; choosing the stop that is shown already is the way out.
    const std::string close = "<a class='button close' href='" + choiceOf(currentStopId) + "'>Close</a>";
    // The view box shows x from -80 to 115 and y from -62 to 128, which is z from 62 down to -128.
    // What lies beyond it is cut off.
    return "<div class='map'><nav><h1>" + std::string(location.words.title) + "</h1><p>Choose a stop to go there.</p>"
        + list.str() + "</nav><svg viewBox='-80 -62 195 190'>" + grounds() + markers.str() + "</svg></div>" + close;
}

} // namespace Kesto::Sample
