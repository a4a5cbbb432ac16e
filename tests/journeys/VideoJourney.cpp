/*
 * Plays films through the phone's video screen and checks what is seen, heard and recorded as they
 * end, are skipped, are left, move into VR or fail to load. The server is given films of one plain
 * colour and one tone each, so a colour on the screen or a tone in the sound tells which film or
 * narration is running. Tests first arrange the server, then start at a stop, and then alternate
 * between waiting for a sign and acting on it by a tap or a posted message. State changes and
 * analytics records are counted at the end, to show that something happened once and not twice.
 */
#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "engine/Files.h"
#include "engine/ui/Slider.h"
#include "host/net/NetworkPolicy.h"
#include "playback/VideoBars.h"
#include "support/PlaybackJourney.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

namespace Kesto::Testing {
namespace {

using namespace Notify;
using namespace Tour;
using Analytics::EventName;
using Analytics::PName;
using MVC::UIType;
namespace Shots = Sample::Shots;

// Tones, in hertz.
constexpr int introSound = 400;
constexpr int mainSound = 700;
// The three tones differ so that one can be waited for while another is shown to be silent.
constexpr int narration = 1000;

constexpr Color red = Color::hex(0xFF0000);
constexpr Color blue = Color::hex(0x0000FF);
// A point on the film itself, away from the buttons: tapping it calls the controls up or sends
// them away.
const Vec2 picture(400, 300);

struct VideoJourney : testing::Test, PlaybackJourney {
    /// Makes the lakeside's video stop the first of its tour, with the jetty after it.
    void putRegattaFirst(bool withIntro = false)
    {
        server.editInstitution([withIntro](nlohmann::json& reply) {
            auto& location = reply["data"]["institutions"]["locations"][1];
            auto& points = location["tours"][0]["trails"][0]["points"];
            // Brings the last point to the front and keeps the others in order: a, b, c becomes c,
            // a, b.
            std::rotate(points.begin(), points.end() - 1, points.end());
            // The copy must be made before the first stop's intro is set to 0 below, or it would
            // copy the 0.
            if (withIntro)
                location["stops"][2]["intro_media"] = location["stops"][0]["intro_media"];
            location["stops"][0]["intro_media"] = 0;
        });
    }

    void startLongIntro()
    {
        // At 90 s the film outlasts what the tests do with it, so it does not end by itself in the
        // middle of a check.
        serveFilm(Shots::arrival.film(), "red", introSound, 90);
        // Speech has some of every tone in it.
        server.fail({.path = "audio/", .status = 404});
        startAt(jetty);
        watchVideos();
        waitToHear(introSound);
    }

    void waitForControls(bool shown, Where where = Where::current())
    {
        // Both buttons must agree, so a moment when only one of them can be tapped satisfies
        // neither kind of wait.
        waitFor([&] { return canTap("Play Pause") == shown && canTap("Video Bars/Skip") == shown; }, where);
    }

    void callUpControls()
    {
        // A tap while the controls are showing would send them away, so they must be gone before
        // the tap that calls them up.
        waitForControls(false);
        tap(picture);
        waitForControls(true);
        play(0.4);
    }

    const std::string& textOf(const std::string& name) { return widget("Video2DUIPrefab/" + name).get<Text>()->text; }
};

TEST_F(VideoJourney, IntroThenPanoramaAndNarration)
{
    serveFilm(Shots::arrival.film(), "red", introSound, 5);
    serveTone("audio/jetty-en.mp3", narration);
    startAt(jetty);
    waitToSee(red);
    waitToHear(introSound);
    EXPECT_TRUE(isShowing(UIType::videoPlayer));
    EXPECT_FALSE(isShowing(UIType::main));
    // The narration has to wait for the intro: these two seconds fall within the film's five.
    EXPECT_TRUE(staysSilent(narration, 2));

    waitToHear(narration);
    waitFor(UIType::main);
    EXPECT_FALSE(isOpen(UIType::videoPlayer));
    EXPECT_TRUE(showsPanorama(Shots::jetty));
    const auto viewings = recordsOf(EventName::videoViewed);
    ASSERT_EQ(viewings.size(), 1u);
    EXPECT_EQ(viewings[0][PName::url], server.url(Sample::Paths::media + Shots::arrival.film()));
    EXPECT_EQ(viewings[0][PName::contentType], "Intro");
    EXPECT_EQ(viewings[0][PName::contentPercent], "98");
}

TEST_F(VideoJourney, IntroThenMainVideoThenTheNextStop)
{
    // The stop gets an intro and a main film, and being first in the tour it has a next stop to
    // lead to.
    putRegattaFirst(true);
    serveFilm(Shots::arrival.film(), "red", introSound, 4);
    serveFilm(Shots::regatta.film(), "blue", mainSound, 5);
    serveTone("audio/regatta-en.mp3", narration);
    startAt(regatta);
    waitToSee(red);
    waitToSee(blue);
    waitToHear(mainSound);
    waitFor(UIType::videoPlayer);
    EXPECT_EQ(stopId(), regatta);

    waitForStop(jetty);
    EXPECT_TRUE(showsPanorama(Shots::jetty));
    // Once the main film has led on to the next stop, the narration of the stop left behind must
    // not start.
    EXPECT_TRUE(staysSilent(narration, 3));
    EXPECT_FALSE(isOpen(UIType::videoPlayer));
    EXPECT_TRUE(isShowing(UIType::main));
}

TEST_F(VideoJourney, TheLastStopsVideoEndsInItsNarration)
{
    serveTone("audio/regatta-en.mp3", narration);
    // Here the stop keeps its place at the end of the tour, so there is no next stop and the
    // narration follows the film.
    startAt(regatta);
    waitToHear(narration);
    EXPECT_EQ(recordsOf(EventName::videoViewed).size(), 1u);
    EXPECT_TRUE(showsPanorama(Shots::regatta));
}

TEST_F(VideoJourney, ControlsPauseMuteAndHideThemselves)
{
    startLongIntro();
    // Comparing as text works because the minutes have a single digit and the seconds are padded:
    // "0:10" sorts after "0:02".
    waitFor([&] { return textOf("Elapsed") >= "0:02"; });
    callUpControls();
    tap(picture);
    play(1);
    EXPECT_FALSE(canTap("Play Pause")) << "a second tap sends them away";

    callUpControls();
    tap("Video Bars/Volume");
    tap("Play Pause");
    play(4);
    EXPECT_TRUE(canTap("Play Pause")) << "a paused video keeps them";
    EXPECT_TRUE(isVisible("Play Pause/Play"));
    EXPECT_FALSE(isVisible("Play Pause/Pause"));
    // Dropping the first two characters leaves the seconds, which are the whole time only during
    // the first minute.
    const int elapsed = std::stoi(textOf("Elapsed").substr(2));
    // The film lasts 1:30, so the seconds of the two texts add up to 30 while more than a minute
    // remains: 0:08 and 1:22 give 8 + 22. The 1 allows for rounding.
    EXPECT_NEAR(elapsed + std::stoi(textOf("Remaining").substr(2)), 30, 1);
    EXPECT_NEAR(widget("Video2DUIPrefab/Track").get<Slider>()->value, float(elapsed) / 90, 0.01f);

    tap("Play Pause");
    // Resuming must not undo the mute, so the silence is checked while the film runs again.
    EXPECT_TRUE(staysSilent(introSound, 1)) << "it is still muted";
    EXPECT_TRUE(isVisible("Play Pause/Pause"));
    tap("Video Bars/Volume");
    waitToHear(introSound);
    waitForControls(false);
    EXPECT_EQ(countOf(VideoState::paused), 1);
}

TEST_F(VideoJourney, SkipTappedTwiceCancelsOnce)
{
    startLongIntro();
    callUpControls();
    // The place is kept because the button may no longer be there to be found after the first tap;
    // the second goes to the same point.
    const Vec2 skip = locate("Video Bars/Skip");
    tap(skip);
    tap(skip);
    waitForClosed(UIType::videoPlayer);
    waitForStop(jetty);
    EXPECT_EQ(countOf(VideoState::canceled), 1);
    EXPECT_TRUE(showsPanorama(Shots::jetty));
    EXPECT_TRUE(staysSilent(introSound, 1));
    EXPECT_NE(recordsOf(EventName::videoViewed).at(0)[PName::contentPercent], "0");
}

TEST_F(VideoJourney, SkipThatTheIntrosEndOvertakesSparesTheMainVideo)
{
    putRegattaFirst(true);
    serveFilm(Shots::arrival.film(), "red", introSound, 90);
    serveFilm(Shots::regatta.film(), "blue", mainSound, 90);
    start({lakeside, regatta});
    Handle<MVC::KestoVideoPlayer> playing;
    // The handler keeps the player of the latest Play, so that the test can speak for the intro's
    // player further down.
    addHandler<Play>(*this, [&](Play& note) { playing = note.player; });
    waitToHear(introSound);
    waitFor(UIType::videoPlayer);
    callUpControls();
    tap("Video Bars/Skip");
    waitFor([&] { return isCovered(); });
    // Posted once the skip has begun to cover the screen, as though the intro had reached its end
    // at that very moment. The skip is then still under way while the end brings on the main film.
    post<StateChanged>(playing, VideoState::completed);

    waitToSee(blue);
    // Gives a late cancel three seconds to reach the main film before its sound is checked.
    play(3);
    waitToHear(mainSound);
    EXPECT_EQ(stopId(), regatta);
}

TEST_F(VideoJourney, LeavingDuringAVideoPassesTheControlsOn)
{
    serveFilm(Shots::regatta.film(), "blue", mainSound, 90);
    startLongIntro();
    goToStop(observatory);
    waitForClosed(UIType::videoPlayer);
    EXPECT_TRUE(isShowing(UIType::main));
    EXPECT_TRUE(staysSilent(introSound, 1));

    goToStop(regatta);
    waitToSee(blue);
    // This time a main film is left for a stop with an intro, so one video follows another and the
    // controls must come up for the new one.
    goToStop(jetty);
    waitToSee(red);
    waitFor(UIType::videoPlayer);
    EXPECT_TRUE(staysSilent(mainSound, 1));

    post<ExitLocation>();
    play(0.2);
    EXPECT_TRUE(staysSilent(introSound, 4));
    EXPECT_FALSE(isOpen(UIType::videoPlayer));
}

TEST_F(VideoJourney, VideoThatEndsInVRLeavesNoPhoneControlsBehind)
{
    startLongIntro();
    callUpControls();
    tap("Video Bars/Enter VR");
    waitFor([] { return core().globalState.viewMode == ViewMode::vr; });
    waitForRest();
    waitToHear(introSound);
    // Ends the film while the phone's controls are out of sight, which is where they could be left
    // open by mistake.
    post<UserIntentAction>(UserIntent::cancel);
    waitForClosed(UIType::videoPlayer);
    // Lets the whole time pass that the phone's bars stay up, so that a timer of theirs would have
    // run out before the return.
    play(MVC::VideoBars::secondsShown);

    post<ChangeViewMode>(ViewMode::phone);
    waitFor(UIType::main);
    EXPECT_FALSE(isVisible("Video2DUIPrefab"));
}

// The VR bar turns a film's sound on as it shows it, and says so.
TEST_F(VideoJourney, AFilmMutedOnThePhoneIsHeardOnceTheVRBarShowsIt)
{
    // Gathers the changes in the order they were recorded, so both their number and their order
    // can be compared.
    const auto sounds = [this] {
        std::vector<std::string> changes;
        for (const Record& record : recordsOf(EventName::videoSoundChanged))
            changes.push_back(record[PName::videoSound]);
        return changes;
    };
    startLongIntro();
    callUpControls();
    tap("Video Bars/Volume");
    play(0.5);
    // An assertion, because hearing the film in VR proves nothing unless it was silent on the
    // phone.
    ASSERT_TRUE(staysSilent(introSound, 1));
    tap("Video Bars/Enter VR");
    waitFor([] { return core().globalState.viewMode == ViewMode::vr; });
    waitForRest();
    waitToHear(introSound);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Muted", "Playing"}));
}

enum class Damage { truncated, randomBytes, notFound, stalled };

// Runs the same test once for each kind of damage, with the helpers of VideoJourney at hand.
struct BrokenVideoJourney : VideoJourney, testing::WithParamInterface<Damage> {
    void damage(const Sample::Shot& shot)
    {
        const std::string path = Sample::Paths::media + shot.film();
        // The true film is the starting point for two of the damages: one serves its first half,
        // the other keeps its length but not its contents.
        std::string bytes = Files::read(Sample::tinyMedia() / shot.film()).value();
        switch (GetParam()) {
        case Damage::truncated:
            return server.route(path, {.contentType = "video/mp4", .body = bytes.substr(0, bytes.size() / 2)});
        case Damage::randomBytes:
            // The generator has its default seed, so the random bytes are the same in every run
            // and a failure can be repeated.
            std::ranges::generate(bytes, [random = std::minstd_rand()]() mutable { return char(random()); });
            return server.route(path, {.contentType = "video/mp4", .body = bytes});
        case Damage::notFound:
            return server.route(path, {.status = 404});
        case Damage::stalled:
            // Unlike the other cases this one sends no wrong answer but stops partway, so only the
            // stall limit set in the test brings it to an end.
            return server.fail({Sample::Failure::stallMidway, path, "GET"});
        }
    }
};

TEST_P(BrokenVideoJourney, EndsInAnErrorAndTheTourGoesOn)
{
    putRegattaFirst(true);
    damage(Shots::arrival);
    // With both films damaged the tour has to get past two errors at one stop, the intro's and the
    // main film's, before it reaches the jetty.
    damage(Shots::regatta);
    serveTone("audio/jetty-en.mp3", narration);
    start({lakeside, regatta});
    watchVideos();
    // Short only while a video is opening, so that a slow machine times out nothing else.
    Owner watcher;
    addHandler<StateChanged>(watcher, [this](StateChanged& note) {
        if (GetParam() == Damage::stalled)
            host.networkPolicy().stallLimit = std::chrono::seconds(note.videoState == VideoState::buffering ? 1 : 30);
    });

    waitForStop(jetty);
    EXPECT_EQ(countOf(VideoState::errored), 2);
    EXPECT_EQ(log.count("Video player error: "), 2);
    waitFor(UIType::main);
    EXPECT_TRUE(showsPanorama(Shots::jetty));
    EXPECT_FALSE(isOpen(UIType::videoPlayer));
    waitToHear(narration);
    // A film that hardly opened must still record a usable share; std::stoi throws if the text
    // does not begin with a number.
    for (const Record& viewing : recordsOf(EventName::videoViewed))
        EXPECT_GE(std::stoi(viewing[PName::contentPercent]), 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, BrokenVideoJourney,
    testing::Values(Damage::truncated, Damage::randomBytes, Damage::notFound, Damage::stalled));

TEST_F(VideoJourney, IntroThatFailsUncoversItsStop)
{
    server.route(Sample::Paths::media + Shots::arrival.film(), {.status = 404});
    // The tour starts elsewhere so that the jetty is reached by moving between stops, under the
    // cover that the failed intro must lift.
    startAt(observatory);
    goToStop(jetty);
    waitFor(UIType::main);
    EXPECT_TRUE(showsPanorama(Shots::jetty));
}

} // namespace
} // namespace Kesto::Testing
