#pragma once

#include "bus/UIType.h"
#include "core/AnalyticsEntry.h"
#include "support/SampleHarness.h"
#include "tour/Shots.h"

#include <source_location>

namespace QKContent {
class Stop;
}

namespace Kesto::Testing {

/// The ids of the sample tour's locations, each followed by those of its stops in order.
namespace Tour {
inline constexpr int oldCampus = 101;
inline constexpr int greatCourt = 1001; ///< every kind of hotspot, a 360 moment and photos
inline constexpr int fountain = 1002; ///< an action zone
inline constexpr int readingRoom = 1003; ///< positional media
inline constexpr int cherryWalk = 1004; ///< no elements
inline constexpr int balloonDay = 1005; ///< a video
inline constexpr int lakeside = 102;
inline constexpr int jetty = 1006; ///< an intro video
inline constexpr int observatory = 1007;
inline constexpr int regatta = 1008; ///< a video
} // namespace Tour

/// What the deployment says; 0 leaves the choice to the visitor.
struct Departure {
    int location = 0;
    int stop = 0;
    Sample::Deployment deployment = Sample::Deployment::standalone;
    /// Changes the deployment's settings further.
    Sample::Server::Edit settings{};
};

/// The whole app against its own sample server. Set the server and the device up, then `start` or `startAt`.
/// A wait that is never over fails the test at the line that waited, and ends it.
///
/// The media are tiny, unless KESTO_MEDIA names a folder of full-size ones, which is for looking at screenshots.
class Journey : public SampleHarness {
public:
    using Where = std::source_location;

    struct Record {
        Analytics::EventName name;
        Analytics::PropertyMap<Analytics::PName> properties;
        double seconds = 0;

        /// As text; empty when the record has no such property.
        std::string operator[](Analytics::PName) const;
    };

    /// Its `media` are replaced by those of KESTO_MEDIA.
    explicit Journey(Sample::ServerOptions = {});
    ~Journey();

    /// Boots the app and returns with the splash on its way. An app that is running is closed first, and its files
    /// stay.
    void start(Departure = {});
    /// Starts, and waits for that stop.
    void startAt(int stopId, Where = Where::current());

    void waitFor(const std::function<bool()>& condition, Where = Where::current());
    /// Until the UI is showing and all is at rest.
    void waitFor(MVC::UIType, Where = Where::current());
    /// Until the UI has been dismissed and all is at rest.
    void waitForClosed(MVC::UIType, Where = Where::current());
    /// Until the stop is current and uncovered and all is at rest. Its video may be playing.
    void waitForStop(int stopId, Where = Where::current());
    /// Until no UI is opening or closing, and no fade, scene change or exit is under way.
    void waitForRest(Where = Where::current());
    bool isAtRest() const { return openMessages.empty(); }

    /// Until a finger can reach the widget and it has stopped moving, as the display's do only a while after it is
    /// showing. Returns where it is.
    Vec2 waitToReach(std::string_view widgetName, Where = Where::current());

    /// Moves there as the app's own buttons do, and waits for the stop.
    void goToStop(int stopId, Where = Where::current());
    /// Turns the view, or in VR the head, and waits until it has arrived. Degrees; positive pitch looks down.
    void turnTo(float yaw, float pitch = 0, Where = Where::current());
    void lookAt(const Node&, Where = Where::current());

    /// Requested and not dismissed, though something may be hiding it.
    bool isOpen(MVC::UIType);
    bool isShowing(MVC::UIType);
    /// Whether any of the fade cover lies over the view.
    bool isCovered();
    /// Whether most of the view is that panorama, as its file has it in the direction that the camera faces.
    testing::AssertionResult showsPanorama(const Sample::Shot&);
    /// Of the label that `widget` finds.
    const std::string& textOf(std::string_view widgetName);
    /// Throws outside a location.
    const QKContent::Stop& stop() const;
    /// 0 outside a location.
    int stopId() const;

    /// The records of one event, oldest first.
    std::vector<Record> recordsOf(Analytics::EventName) const;
    /// Every analytics record posted so far, in order, whether or not a provider took it. A test may clear it.
    std::vector<Record> records;

private:
    class Recorder;

    template<typename... Messages>
    void countWhileOpen();

    const std::filesystem::path mediaFolder;
    /// The names of the messages that are posted and not yet finished.
    std::vector<std::string> openMessages;
};

} // namespace Kesto::Testing
