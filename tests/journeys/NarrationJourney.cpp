/*
 * Checks by ear which narration is playing, when it fades and when it has to be silent. The server
 * hands out a steady tone of a different pitch for each recording, and the tests measure the level
 * of that pitch in the sound that comes out. Tones and failures are set up before the app asks for
 * the files; after that the tests change language, stop or screen and listen again. Screens that
 * cover the tour hold the narration back through a shared count of pauses, which has to return to
 * 0 before it is heard again.
 */
#include "bus/AudioMessages.h"
#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "core/Cadence.h"
#include "support/PlaybackJourney.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {
namespace {

using namespace Notify;
using namespace Tour;
using MVC::UIType;

// The tones, in hertz, that stand in for the narrations.
constexpr int english = 400;
constexpr int spanish = 700;
constexpr int otherStop = 1000;

struct NarrationJourney : testing::Test, PlaybackJourney {
    NarrationJourney() { serveTone("audio/cherry-walk-en.mp3", english); }

    void startListening()
    {
        startAt(cherryWalk);
        waitToHear(english);
    }

    // The count is global state of the running app, so it can be read only after a start.
    static int pauses() { return core().globalState.mainAudioPauseRequests; }
    static void choose(LanguageName language) { core().globalState.languageType = language; }

    void openSceneList()
    {
        waitFor(UIType::main);
        waitFor([&] { return canTap("Scenes"); });
        tap("Scenes");
        waitFor(UIType::sceneNavigation);
    }
};

// A change of language fades one recording into silence before the next is heard, and a change of
// stop or leaving the location ends it for good.
TEST_F(NarrationJourney, FollowsTheLanguageAndEndsWithItsStop)
{
    serveTone("audio/cherry-walk-es.mp3", spanish);
    serveTone("audio/reading-room-es.mp3", otherStop);
    startListening();

    choose(LanguageName::spanish);
    play(0.3);
    // The range is 0.1 to 0.7, so the tone must be neither gone nor at full strength: a hard cut
    // would fail here.
    EXPECT_NEAR(level(english), 0.4f, 0.3f) << "it fades out";
    waitToHear(spanish);
    EXPECT_TRUE(staysSilent(english, 1));

    goToStop(readingRoom);
    EXPECT_TRUE(staysSilent(spanish, 3));
    waitToHear(otherStop);
    // One source is left, which shows that those of the earlier recordings were removed and not
    // merely turned down.
    EXPECT_EQ(root().find("Audio Sources")->children().size(), 1u);

    post<ExitLocation>();
    play(0.2);
    EXPECT_TRUE(staysSilent(otherStop, 5));
    EXPECT_TRUE(root().find("Audio Sources")->children().empty());
}

TEST_F(NarrationJourney, PausesUnderAScreenAndComesBackAfterIt)
{
    startListening();
    // Nothing had asked for this screen, so dismissing it must not take the count below 0.
    post<DismissUI>(UIType::hotspot);
    EXPECT_EQ(pauses(), 0) << "that screen took no pause";

    openSceneList();
    EXPECT_TRUE(staysSilent(english, 2));
    // Asking again for a screen that is already open must not add a second pause, since one
    // dismissal could not then undo both.
    post<RequestUI>(UIType::sceneNavigation);
    EXPECT_EQ(pauses(), 1);

    post<DismissUI>(UIType::sceneNavigation);
    // The second dismissal finds nothing open. Were it counted, the result would be -1 and a later
    // pause would bring it only to 0.
    post<DismissUI>(UIType::sceneNavigation);
    EXPECT_EQ(pauses(), 0);
    // The silence is tested until 0.2 before the end of the delay, a margin that keeps the check
    // clear of the moment the sound returns.
    EXPECT_TRUE(staysSilent(english, Cadence::dramatic - 0.2));
    waitToHear(english);
}

TEST_F(NarrationJourney, ClipThatArrivesUnderAScreenWaitsForIt)
{
    serveTone("audio/cherry-walk-es.mp3", spanish);
    startListening();
    openSceneList();
    choose(LanguageName::spanish);
    // The clip's node proves that the recording has arrived. Without this wait, the silence below
    // could just mean a slow download.
    waitFor([&] { return root().find("Clip: 1004-Spanish") != nullptr; });
    EXPECT_TRUE(staysSilent(spanish, 2));

    post<DismissUI>(UIType::sceneNavigation);
    waitToHear(spanish);
    EXPECT_TRUE(staysSilent(english, 1));
}

TEST_F(NarrationJourney, ClipThatArrivesAfterTheLastPauseEndedStillPlays)
{
    // The recording is held back until a pause has come and gone, so no later end of a pause is
    // there to start it.
    server.fail({Sample::Failure::stall, "cherry-walk-en", "GET"});
    startAt(cherryWalk);
    openSceneList();
    post<DismissUI>(UIType::sceneNavigation);
    EXPECT_EQ(pauses(), 0);

    server.heal();
    waitToHear(english);
}

TEST_F(NarrationJourney, FadesBackInEvenFromTheMiddleOfAFadeOut)
{
    startListening();
    bool hasFinished = false;
    // The fade is overtaken by PlayActiveAudio shortly after it begins, yet whoever waits for its
    // completion must still be told.
    compose<FadeAllAudioOut>(Cadence::normal).onCompletion(*this, [&] { hasFinished = true; }).post();
    play(0.2);
    post<PlayActiveAudio>();
    play(2);
    waitToHear(english);
    EXPECT_TRUE(hasFinished);

    post<FadeAllAudioOut>(Cadence::quick);
    play(1);
    // After 0.6 of a fade lasting 2, an even rise has covered 30 percent, well within the accepted
    // 0.1 to 0.7.
    post<FadeAllAudioIn>(2.0f);
    play(0.6);
    EXPECT_NEAR(level(english), 0.4f, 0.3f);
    post<FadeAllAudioOut>(Cadence::quick);
    play(1);
    post<PlayAllAudio>();
    play(0.25);
    EXPECT_NEAR(level(english), 0.4f, 0.3f);
    waitToHear(english);
}

TEST_F(NarrationJourney, LanguageWithNoNarrationStaysSilent)
{
    // This takes away the Spanish recording of the stop, and has to be done before the app reads
    // the tour.
    server.editInstitution([](nlohmann::json& reply) {
        reply["data"]["institutions"]["locations"][0]["stops"][3]["descriptions"][1]["audio_url"] = nullptr;
    });
    startListening();
    choose(LanguageName::spanish);
    play(1);
    openSceneList();
    post<DismissUI>(UIType::sceneNavigation);
    post<PlayActiveAudio>();
    play(3);
    // The peak is compared with exactly 0, so a tone of any pitch would be noticed, not just the
    // two expected ones.
    EXPECT_EQ(sound.peak(3), 0);
}

TEST_F(NarrationJourney, LateClipDoesNotPlayOverAnotherStop)
{
    serveTone("audio/cherry-walk-es.mp3", spanish);
    serveTone("audio/reading-room-es.mp3", otherStop);
    server.fail({Sample::Failure::stall, "cherry-walk-es", "GET"});
    startListening();
    choose(LanguageName::spanish);
    play(1);
    goToStop(readingRoom);
    // The Spanish clip of the first stop is let through only after the tour has moved on, so it
    // arrives while another stop is current.
    server.heal();
    waitToHear(otherStop);
    EXPECT_TRUE(staysSilent(spanish, 3));

    goToStop(cherryWalk);
    waitToHear(spanish);
}

TEST_F(NarrationJourney, AbandonedSceneChangeGivesBackItsPause)
{
    startAt(greatCourt);
    // Answering false keeps the scene change from going ahead, so the pause it took is still held
    // when the location is left.
    addHandler<PrepareForSceneChange>(*this, [] { return false; });
    post<NavigateToScene>(NavigateToScene::Mode::byId, cherryWalk);
    play(1);
    EXPECT_EQ(pauses(), 1);
    post<ExitLocation>();
    EXPECT_EQ(pauses(), 0);
}

} // namespace
} // namespace Kesto::Testing
