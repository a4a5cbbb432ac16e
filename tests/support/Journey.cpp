/*
 * Boots the app against a sample server, moves it between stops, waits for it to settle, and
 * checks the analytics records that it posts. On each `start` the new core gets a `Recorder` in
 * front of its analytics manager, and handlers that keep the names of unfinished messages in
 * `openMessages`; `isAtRest` reads that list for the waits. The other waits end up in `waitFor`
 * with a condition, which plays frames and, if the condition never holds, fails the test at the
 * caller's line and throws. The remaining helpers turn the view, compare it with a panorama's
 * file, and look up UI state, stops and records.
 */
#include "support/Journey.h"

#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "content/SceneInfo.h"
#include "core/Analytics.h"
#include "engine/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewCover.h"
#include "engine/ui/Text.h"
#include "kernel/Format.h"
#include "kernel/KestoException.h"
#include "tour/Tour.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <turbojpeg.h>

namespace Kesto::Testing {

using namespace Notify;
using Analytics::EventName;
using Analytics::PName;
using MVC::UIType;

namespace {

Sample::ServerOptions withChosenMedia(Sample::ServerOptions options)
{
    if (const char* folder = std::getenv("KESTO_MEDIA"))
        options.media = folder;
    return options;
}

int locationOf(int stopId)
{
    for (const auto& location : Sample::locations()) {
        if (std::ranges::count(location.stops, stopId, &Sample::Stop::id))
            return location.id;
    }
    throw KestoException("The sample tour has no stop {0}", stopId);
}

Screenshot readJpeg(const std::filesystem::path& file)
{
    const std::string jpeg = Files::read(file).value();
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
    const std::unique_ptr<void, int (*)(tjhandle)> codec(tjInitDecompress(), tjDestroy);
    Screenshot picture;
    int unused = 0;
    tjDecompressHeader3(codec.get(), bytes, jpeg.size(), &picture.width, &picture.height, &unused, &unused);
    // The header gives the size, and the buffer must have its four bytes a pixel before the
    // decoder writes into it.
    picture.rgba.resize(std::size_t(picture.width * picture.height) * 4);
    // Zeros for width, pitch and height mean full size with no padding between rows. Bottom-up
    // puts the lowest row first, so rows rise with the angle of elevation, as `colorToward` counts
    // them.
    tjDecompress2(codec.get(), bytes, jpeg.size(), picture.rgba.data(), 0, 0, 0, TJPF_RGBA, TJFLAG_BOTTOMUP);
    return picture;
}

Color colorToward(const Screenshot& panorama, Vec3 direction)
{
    // Yaw as a part of a full circle and elevation as a part of a half one, both from -0.5 to 0.5.
    // Forward, (0, 0, 1), gives (0, 0), the middle of the picture; (1, 0, 0) gives 0.25 across,
    // which is three quarters of the way along. `direction` must have unit length for the arcsine
    // to be the elevation.
    const Vec2 turns(
        std::atan2(direction.x, direction.z) / glm::two_pi<float>(), std::asin(direction.y) / glm::pi<float>());
    const Vec2 size(panorama.width, panorama.height);
    // Keeps a pixel's distance from the edges, so that the two-by-two block averaged below stays
    // inside: with a width of 512, x ends at 511 and the block at 512.
    const Vec2 point = glm::clamp(glm::round((turns + 0.5f) * size), Vec2(1), size - 1.0f);
    return panorama.average({point - 1.0f, point + 1.0f});
}

/// The properties that the app gives each event it posts, besides those of every record; none for an event that the
/// app never posts.
std::optional<std::set<PName>> propertiesOf(EventName event)
{
    using enum EventName;
    using P = PName;
    const std::set<PName> scene = {P::institutionId, P::institutionName, P::sceneName, P::platform};
    // Takes its set by value and adds the shared properties to that copy, so `scene` stays as it
    // is for the other cases.
    const auto withScene = [&](std::set<PName> more) {
        more.insert(scene.begin(), scene.end());
        return more;
    };
    switch (event) {
    case startExperience:
    case locationVisited:
    case offlineModeChanged:
    case downloadContent:
    case sceneVisited:
    case loadInstitution:
    case lowMemory:
    case registrationSubmitted:
        // An empty set is not the same as none: these events may be posted, but must carry no
        // properties of their own.
        return std::set<PName>();
    case navigateToScene:
        return std::set{P::navigationMode, P::navigationValue};
    case videoSoundChanged:
        return std::set{P::videoSound};
    case uiDismissed:
        return std::set{P::uiType};
    case viewModeChanged:
        return std::set{P::viewMode};
    case videoViewed:
        return std::set{P::url, P::contentType, P::contentDuration, P::contentPlayed, P::contentPercent};
    case registrationOpened:
        return std::set{P::initiatedBy, P::locationId};
    case registrationClosed:
        return std::set{P::locationId};
    case mapRequested:
    case mapShown:
    case mapClosed:
    case shareOptionsRequested:
    case shareOptionsShown:
    case vrSelected:
        return std::set{P::sceneId};
    case mapMarkerSelected:
        return std::set{P::sceneId, P::selectedScene};
    case hotspotInScene:
    case hotspotHoverState:
    case hotspotPanned:
    case hotspotOpened:
    case hotspotExited:
    case hotspotVideoStarted:
    case hotspotVideoPaused:
    case hotspotVideoCompleted:
        return withScene({P::hotspotType});
    case elementCounterTaptoViewElement:
        return withScene({P::elementType});
    case positionalMediaAutoStarted:
    case positionalMediaInScene:
    case positionalMediaStarted:
    case positionalMediaPaused:
    case positionalMediaCompleted:
    case moments360InScene:
    case moments360HoverState:
    case moments360Opened:
    case moments360Exited:
    case moments360Started:
    case moments360Paused:
    case moments360Completed:
    case elementCounterInView:
    case elementCounterListViewed:
    case soundButtonTapped:
    case soundButtonMute:
    case soundButtonUnmute:
    case infoIconTapped:
    case languageIconTapped:
    case languageSelected:
    case descriptionScrolled:
    case sceneNameTapped:
    case sceneListViewed:
    case sceneListSceneSelected:
    case sceneListClosed:
    case nextButtonTapped:
    case backButtonTapped:
        return scene;
    case locationListViewed:
    case locationListLocationSelected:
    case locationListClosed:
        return std::set{P::institutionId, P::institutionName, P::locationName, P::platform};
    // An event without a case above counts as one that is never posted, and `faultOf` reports it.
    // A new event therefore needs its case here, or its first record fails the test.
    default:
        return std::nullopt;
    }
}

/// Empty when the record carries what its event should. It may lack the type of an audio hotspot, the length of a video
/// that never got ready, and what only the current stop can tell while there is none.
std::string faultOf(const Analytics::Entry& entry)
{
    const auto expected = propertiesOf(entry.name);
    if (!expected)
        return "The app should not post this event";
    std::set<PName> carried;
    for (const auto& [key, value] : entry.properties)
        carried.insert(key);
    // These excuse only a missing property. One that is carried must still be among the expected
    // ones, as the last loop checks without looking here.
    std::set<PName> mayLack = {PName::hotspotType, PName::contentDuration};
    if (!core().globalState.currentScene.value()) {
        mayLack.insert(PName::locationId);
        // Only events that name the scene are let off here. Those of the location list name an
        // institution but no scene, so they must carry the institution even while there is no
        // current stop.
        if (expected->contains(PName::sceneName))
            mayLack.insert({PName::institutionId, PName::institutionName, PName::sceneName});
    }
    // The global properties report a change of language by itself.
    if (entry.name == EventName::languageSelected && carried.empty())
        return {};
    for (const PName key : *expected) {
        if (!carried.contains(key) && !mayLack.contains(key))
            return format("It lacks {0}", key);
    }
    for (const PName key : carried) {
        if (!expected->contains(key))
            return format("It should not carry {0}", key);
    }
    return {};
}

struct UIStatus {
    bool isOpen = false;
    bool isShowing = false;
};

// The status is returned as soon as `post` is back, so an answer counts only if it completes
// within that call. Without a core both flags stay false, and nothing counts as open or showing.
UIStatus statusOf(UIType type)
{
    Owner asker;
    UIStatus status;
    if (Core::instance()) {
        compose<GetUIStatus>(type)
            .onCompletion(asker,
                [&](GetUIStatus& answer) {
                    status = {answer.active, answer.visible};
                })
            .post();
    }
    return status;
}

} // namespace

/// Stands before the app's analytics manager, and notes what passes. A record that lacks a property of its event, or
/// carries one too many, fails the test.
class Journey::Recorder final : public Analytics::IManager {
public:
    Recorder(std::shared_ptr<IManager> manager, std::vector<Record>& records)
        : manager(std::move(manager))
        , records(records)
    {
    }

    void transitionToState(LifecycleState) override {}
    void identify(const std::string& identifier) override { manager->identify(identifier); }
    std::string deviceIdentifier() const override { return manager->deviceIdentifier(); }
    Analytics::PropertyMap<Analytics::GName>* globalProperties() override { return manager->globalProperties(); }

    void post(Pooled<Analytics::Entry> entry) override
    {
        if (const std::string fault = faultOf(*entry); !fault.empty())
            ADD_FAILURE() << "A record of " << nameOf(entry->name) << ": " << fault;
        // The record has to be copied first, because the next line hands the entry over to the
        // wrapped manager.
        records.push_back({entry->name, entry->properties, entry->duration()});
        manager->post(std::move(entry));
    }

private:
    std::shared_ptr<IManager> manager;
    // The journey's own list, which `start` does not clear, so the records of successive cores
    // follow one another in it.
    std::vector<Record>& records;
};

// A property that is missing and one whose text is empty read the same here.
std::string Journey::Record::operator[](Analytics::PName wanted) const
{
    for (const auto& [key, value] : properties) {
        if (key == wanted)
            return value.toString();
    }
    return {};
}

// The media are chosen twice, for the server in the base class and for the folder that
// `showsPanorama` reads. Both must come out the same, or the screen would be compared with
// pictures other than those served.
Journey::Journey(Sample::ServerOptions options)
    : SampleHarness(withChosenMedia(options))
    , mediaFolder(withChosenMedia(options).media)
{
}

Journey::~Journey()
{
    // While the server and the records are still there.
    Core::shutDown();
}

// Lists a message's name from the moment its handler runs until it completes. Two open messages of
// one type stand in the list twice, and each completion takes out one; which of them does not
// matter, as the names are equal.
template<typename... Messages>
void Journey::countWhileOpen()
{
    // A message that an earlier core left unfinished would otherwise keep `isAtRest` from ever
    // holding again.
    openMessages.clear();
    // The fold at the end calls this once for each message type. The handlers copy `name`, since
    // they run long after this function has returned.
    const auto watch = [this]<typename Message>(std::string name) {
        addHandler<Message>(*this, [this, name](Notification& note) {
            openMessages.push_back(name);
            note.onCompletion(*this, [this, name] {
                // One of an earlier core may finish after the next has cleared the list.
                if (const auto found = std::ranges::find(openMessages, name); found != openMessages.end())
                    openMessages.erase(found);
            });
        });
    };
    (watch.template operator()<Messages>(typeName(typeid(Messages))), ...);
}

void Journey::start(Departure departure)
{
    if (Core::instance())
        shutDown();
    const auto folder = server.writeDeployment(departure.deployment, [&](nlohmann::json& settings) {
        // Both are written before the departure's own `settings` run, so those have the last word
        // and can change them.
        settings["deployment"]["locationId"] = departure.location;
        settings["deployment"]["stopId"] = departure.stop;
        if (departure.settings)
            departure.settings(settings);
    });
    // Goes to `boot` as `adjust`, to be done for each new core. The recorder is given the manager
    // that the core has at that point and then takes its place, so records still reach that
    // manager.
    const auto watch = [this](Core& core) {
        core.analyticsManager = std::make_shared<Recorder>(core.analyticsManager, records);
        countWhileOpen<RequestUI, DismissUI, FadeCamera, PrepareForSceneChange, SceneWillChange, ExitLocation>();
    };
    boot({.deployment = Files::read(folder / "Deployment.json"), .startsExperience = true, .adjust = watch});
}

void Journey::startAt(int stopId, Where where)
{
    start({locationOf(stopId), stopId});
    waitForStop(stopId, where);
}

// A condition that already holds plays no frames. Otherwise the default of `playUntil` applies, 60
// seconds of virtual time. The other waits pass on the `where` they were given, since a default
// taken here would name a line of this file instead of the test's.
void Journey::waitFor(const std::function<bool()>& condition, Where where)
{
    if (playUntil(condition))
        return;
    // The unfinished messages tell which of them kept the app from coming to rest.
    std::string open;
    for (const std::string& name : openMessages)
        open += " " + name;
    ADD_FAILURE_AT(where.file_name(), int(where.line()))
        << "Waited in vain; messages open:" << (open.empty() ? " none" : open);
    throw KestoException("The journey cannot go on");
}

void Journey::waitFor(UIType type, Where where)
{
    waitFor([&] { return isAtRest() && isShowing(type); }, where);
}

void Journey::waitForClosed(UIType type, Where where)
{
    waitFor([&] { return isAtRest() && !isOpen(type); }, where);
}

void Journey::waitForStop(int wanted, Where where)
{
    waitFor([&] { return isAtRest() && stopId() == wanted && !isCovered(); }, where);
}

void Journey::waitForRest(Where where)
{
    waitFor([&] { return isAtRest(); }, where);
}

Vec2 Journey::waitToReach(std::string_view name, Where where)
{
    std::optional<Vec2> place;
    const auto isStill = [&] {
        // Stores this frame's place and gets back the one before. With no place, then (100, 52),
        // (100, 40) and (100, 40), it holds at the fourth check. A frame in which the widget
        // cannot be reached empties `place`, so two equal places in a row are needed again.
        const auto before = std::exchange(place, canTap(name) ? std::optional(locate(name)) : std::nullopt);
        return place && place == before;
    };
    waitFor(isStill, where);
    return *place;
}

void Journey::goToStop(int wanted, Where where)
{
    // When the stop is already current nothing is posted, and just the wait for it to be uncovered
    // and at rest remains.
    if (wanted != stopId())
        compose<FadeCamera>(1.0f, Cadence::quick).append<NavigateToScene>(NavigateToScene::Mode::byId, wanted).post();
    waitForStop(wanted, where);
}

void Journey::turnTo(float yaw, float pitch, Where where)
{
    GlobalState& state = core().globalState;
    if (state.viewMode == ViewMode::vr) {
        // In VR the view's yaw is the headset's plus the offset, and the offset is left alone, so
        // the head turns by what is missing. With the view at 30 degrees, the head at 10 and 90
        // wanted, the head goes to 70. Pitch is set outright.
        const float viewYaw = toEuler(display.headset.eyeRotation()).y + state.headOffsetRotation.value().y;
        display.headRotation = fromEuler({pitch, toEuler(display.headRotation).y + yaw - viewYaw, 0});
    } else {
        state.headOffsetRotation = Vec3(pitch, yaw, 0);
    }
    const Vec3 direction = fromEuler({pitch, yaw, 0}) * Vec3(0, 0, 1);
    // Directions are compared rather than angles, so that a yaw of 350 and one of -10 count as the
    // same. For unit vectors the limit comes to about 0.06 degrees.
    waitFor([&] { return glm::distance(Camera::main()->node().forward(), direction) < 0.001f; }, where);
}

void Journey::lookAt(const Node& node, Where where)
{
    const Vec3 direction = normalized(node.worldPosition() - Camera::main()->node().worldPosition());
    // The height is negated because positive pitch looks down: a node at a direction.y of 0.5 is
    // above the camera and needs a pitch of -30 degrees.
    turnTo(glm::degrees(std::atan2(direction.x, direction.z)), glm::degrees(std::asin(-direction.y)), where);
}

bool Journey::isOpen(UIType type)
{
    return statusOf(type).isOpen;
}

bool Journey::isShowing(UIType type)
{
    return statusOf(type).isShowing;
}

bool Journey::isCovered()
{
    bool covered = false;
    // Any alpha above zero counts, so a fade that has almost cleared still covers the view.
    root().forEachLive<ViewCover>([&](const ViewCover& cover) { covered = covered || cover.color.a > 0; });
    return covered;
}

// Compares 144 places in a grid of 12 by 12 and asks for 65 percent, rounded down: 94 alike give
// 65 and pass, 93 give 64 and fail. Up to 50 places may thus differ, for instance where something
// lies over the panorama.
testing::AssertionResult Journey::showsPanorama(const Sample::Shot& shot)
{
    constexpr int steps = 12;
    const Screenshot panorama = readJpeg(mediaFolder / shot.picture(Sample::pictureWidths.front()));
    const Screenshot screen = screenshot();
    int alike = 0;
    for (int step = 0; step < steps * steps; ++step) {
        // Away from the edges, where the display shades the picture.
        const Vec2 place = 0.25f + 0.5f * Vec2(step % steps, step / steps) / float(steps - 1);
        // The same place serves twice, as a fraction of the viewport for the ray and scaled to
        // pixels for the screenshot, so both must count from the same corner.
        const Color expected = colorToward(panorama, normalized(Camera::main()->viewportRay(place).direction));
        alike += bool(looksLike(screen.at(place * Vec2(screen.width, screen.height)), expected, 0.08f));
    }
    const int percent = 100 * alike / (steps * steps);
    return testing::AssertionResult(percent >= 65) << percent << " % of the view is like " << shot.name;
}

const std::string& Journey::textOf(std::string_view widgetName)
{
    // Refers to the label's own string, so a test that wants to compare it with a later text must
    // copy it first.
    return widget(widgetName).get<Text>()->text;
}

const QKContent::Stop& Journey::stop() const
{
    // `stopId` gives 0 both without a core and without a current scene, so past this check the
    // scene can be dereferenced.
    if (stopId() == 0)
        throw KestoException("There is no current stop");
    return core().globalState.currentScene.value()->stop;
}

int Journey::stopId() const
{
    // The core has to be asked for first, since the global state belongs to it and a journey may
    // not have started yet.
    const auto scene = Core::instance() ? core().globalState.currentScene.value() : nullptr;
    return scene ? scene->stop.id : 0;
}

std::vector<Journey::Record> Journey::recordsOf(Analytics::EventName name) const
{
    std::vector<Record> found;
    std::ranges::copy_if(
        records, std::back_inserter(found), [name](const Record& record) { return record.name == name; });
    return found;
}

} // namespace Kesto::Testing
