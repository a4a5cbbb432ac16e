/*
 * Builds an institution from a fixed reply through the data model's own parser, then does what a
 * stage would: `show` makes a stop the current scene and posts the change. A core has to be
 * running by then, since the scene is kept in its global state.
 */
#include "support/TwoStops.h"

#include "bus/FlowMessages.h"
#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "core/Core.h"

namespace Kesto::Testing {

namespace {

// The raw string leaves the backslashes for the JSON parser to resolve. The second title must come
// out equal to `secondTitle`.
constexpr std::string_view reply = R"({"data": {"institutions": {
    "inst_id": 42, "name": "College", "typeid": "edu", "locations": [{
        "loc_id": 7, "name": "Campus", "privacy": "public", "cover_photo": {"full": "http://h.example/cover.jpg"},
        "stops": [{"stopid": 1, "title": "Court"}, {"stopid": 2, "title": "The \"Hall\" \\ 图书馆\n"}],
        "panoramas": [
            {"id": 10, "stopid": 1, "mediaType": "panorama", "largeurl": "http://h.example/10.jpg"},
            {"id": 20, "stopid": 2, "mediaType": "panorama", "largeurl": "http://h.example/20.jpg"}]}]}}})";

} // namespace

TwoStops::TwoStops()
    : institution(std::make_shared<QKContent::Institution>(
        QKContent::QKDataModel::parse(reply).data.institutions, QKContent::MediaQualities()))
{
}

void TwoStops::show(int stopId) const
{
    // Only 1 and 2 will do, as the stop that is found is dereferenced at once.
    QKContent::Stop& stop = *institution->location(7)->stop(stopId);
    const auto scene = std::make_shared<MVC::SceneInfo>(stop, stopId - 1, 2, stop.textContent.title, "", false);
    // Set before the message goes out, so that handlers which read the global state find the new
    // scene.
    core().globalState.currentScene = scene;
    post<Notify::SceneDidChange>(nullptr, nullptr, scene);
}

} // namespace Kesto::Testing
