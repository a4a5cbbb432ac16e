/*
 * Exercises the message bus: delivery to handlers, messages held open, completions, appended
 * messages, and owners that go away. Callbacks append to one string, so a single comparison shows
 * both what ran and in which order. A message ends when its delivery is over and whoever holds it
 * has let go; then its completions run and the message appended to it follows. The last two tests
 * read the editor's message log and the trace lines instead.
 */
#include "bus/FlowMessages.h"
#include "bus/NotificationLog.h"
#include "bus/NotificationManager.h"
#include "bus/NotifierMap.h"
#include "bus/UIMessages.h"
#include "bus/VideoMessages.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>
#include <regex>

using namespace Kesto;
using namespace Kesto::Notify;

namespace {

struct Word : Notification {
    std::string text;
};

class BusTest : public testing::Test, public Testing::BootedCore {
protected:
    BusTest()
    {
        addHandler<Word>(*this, [this](Word& word) { heard += word.text; });
    }

    // The callback keeps only the pointer, so the text must live as long as the callback; the
    // tests pass string literals.
    auto say(const char* text)
    {
        return [this, text] { heard += text; };
    }

    std::string heard;
};

/// Keeps every fade open.
struct Fader : Owner {
    Fader() { addHandler(*this, &Fader::handleFadeCamera); }

    // Returning false leaves the message open after delivery, and the handle stored in fade
    // decides when this observer is finished.
    bool handleFadeCamera(FadeCamera& note)
    {
        fade = {note, *this};
        return false;
    }

    Held<FadeCamera> fade;
};

} // namespace

TEST_F(BusTest, DeliversByExactTypeInOrderAndNeverNests)
{
    Owner twice;
    addHandler<ExitLocation>(*this, [this] {
        post<Word>("(posted)");
        heard += "a";
    });
    addHandler<ExitLocation>(twice, say("b"));
    addHandler<ExitLocation>(twice, say("c"));

    compose<ExitLocation>().append<Word>("1").onCompletion(*this, say("!")).append<Word>("2").post();
    // The word posted inside the first handler waits until ExitLocation is finished, completion
    // included, yet comes before the appended words. The "!" belongs to ExitLocation although it
    // is attached after the first append.
    EXPECT_EQ(std::exchange(heard, {}), "abc!(posted)12");

    // Both handlers of this owner go at once. It has none for Word, which does no harm, and the
    // fixture's own Word handler stays.
    removeHandlers<ExitLocation, Word>(twice);
    post<ExitLocation>();
    EXPECT_EQ(heard, "a(posted)");

    // A handler for the base type does not hear a derived message.
    addHandler<Notification>(*this, say("base"));
    post<ExitInstitution>();
    EXPECT_EQ(heard, "a(posted)");
}

TEST_F(BusTest, SkipsListenersThatComeOrGoDuringADelivery)
{
    Owner removed;
    auto destroyed = std::make_unique<Owner>();
    // While it runs, this handler removes itself and another listener, destroys the owner of a
    // third and adds a new one. The first delivery must skip all of them, the second reaches only
    // the new one. The handler still uses its captures after its own removal, so the bus has to
    // keep it alive until it returns.
    addHandler<ExitLocation>(*this, [&] {
        removeHandlers<ExitLocation>(*this);
        removeHandlers<ExitLocation>(removed);
        destroyed.reset();
        addHandler<ExitLocation>(*this, say("late"));
        heard += "first ";
    });
    addHandler<ExitLocation>(removed, say("removed"));
    addHandler<ExitLocation>(*destroyed, say("destroyed"));

    post<ExitLocation>();
    post<ExitLocation>();
    EXPECT_EQ(heard, "first late");
}

TEST_F(BusTest, StaysOpenUntilEveryObserverHasReported)
{
    Fader first, second;
    // The first completion adds another while completions are running. That one goes to the end of
    // the line, after "done " but still before the appended word.
    compose<FadeCamera>(1, 0.5f)
        .onCompletion(*this, [this](FadeCamera& note) { note.onCompletion(*this, say("again ")); })
        .onCompletion(first, say("done "))
        .append(compose<Word>("next ").onCompletion(*this, say("end")))
        .post();

    EXPECT_EQ(first.fade->duration, 0.5f);
    first.fade.release();
    // Releasing an empty handle does nothing. Reporting as finished for an observer that has
    // already reported throws, and the second fader still holds the message open.
    first.fade.release();
    EXPECT_THROW(second.fade->observerFinished(first), KestoException);
    EXPECT_EQ(heard, "");
    second.fade.release();
    EXPECT_EQ(heard, "done again next end");
}

TEST_F(BusTest, AMessageCannotFinishInTheMiddleOfItsDelivery)
{
    Fader fader;
    addHandler<FadeCamera>(*this, [&](FadeCamera& note) {
        // The fader was registered first and already holds the message. Letting go here leaves no
        // holder, but a listener is still to come, so "done" has to wait until after "last ".
        fader.fade.release();
        EXPECT_THROW(note.observerFinished(*this), KestoException);
    });
    addHandler<FadeCamera>(*this, say("last "));
    compose<FadeCamera>().onCompletion(*this, say("done")).post();
    EXPECT_EQ(heard, "last done");
}

TEST_F(BusTest, FinishingEarlyLeavesTheOtherHoldersEmptyEvenWhenTheMessageIsReused)
{
    Fader impatient, slow;
    compose<FadeCamera>(1, 2).onCompletion(*this, say("first ")).post();
    const FadeCamera* storage = &*impatient.fade;
    Held<FadeCamera> stale = slow.fade;
    // finish() ends the message without waiting for the slow holder, and every handle to it turns
    // empty.
    impatient.fade->finish();
    EXPECT_FALSE(stale);

    compose<FadeCamera>().onCompletion(*this, say("second")).post();
    // The rest means something only if the second message really got the memory of the first. Its
    // duration is back at 0 rather than the earlier 2.
    ASSERT_EQ(&*impatient.fade, storage);
    EXPECT_EQ(impatient.fade->duration, 0);
    // This handle points at the same memory but belongs to the finished message, so it must not
    // count as a release of the new one. That still needs both faders.
    stale.release();
    impatient.fade.release();
    EXPECT_EQ(heard, "first ");
    slow.fade.release();
    EXPECT_EQ(heard, "first second");
}

TEST_F(BusTest, ADyingOwnerReleasesWhatItHeldAndGetsNoCompletion)
{
    auto fader = std::make_unique<Fader>();
    compose<FadeCamera>().onCompletion(*fader, say("ghost")).onCompletion(*this, say("done")).post();
    frames(2);
    // Destroying the fader gives up its hold and its own completion, "ghost". The remaining
    // completion runs in the next frame, not inside the destructor.
    fader.reset();
    EXPECT_EQ(heard, "");
    frames();
    EXPECT_EQ(heard, "done");
}

TEST_F(BusTest, CompletesAfterADelay)
{
    addHandler<FadeCamera>(*this, [this](FadeCamera& note) {
        // Open for half a second: nothing is heard after 0.45 seconds, "done" is after 0.55.
        note.delayedCompletion(*this, note.duration);
        return false;
    });
    compose<FadeCamera>(1, 0.5f).onCompletion(*this, say("done")).post();
    play(0.45);
    EXPECT_EQ(heard, "");
    play(0.1);
    EXPECT_EQ(heard, "done");
}

TEST_F(BusTest, AnExceptionEndsOneMessageAndTheNextFrameCatchesUp)
{
    addHandler<ExitLocation>(*this, [] {
        post<Word>("1");
        throw KestoException("Broken");
    });
    addHandler<ExitLocation>(*this, say("later listener"));

    // The exception reaches whoever posted. It drops the remaining listener and the completion,
    // but not the word that was already queued.
    EXPECT_THROW(compose<ExitLocation>().onCompletion(*this, say("completion")).post(), KestoException);
    // Until the next frame the bus only queues, so "2" lines up behind "1". After that frame a
    // post is delivered at once again.
    post<Word>("2");
    EXPECT_EQ(heard, "");
    frames();
    post<Word>("3");
    EXPECT_EQ(heard, "123");
}

TEST_F(BusTest, ANotifierMapListensOnlyWhileRegistered)
{
    struct Screen : Owner {
        void handleWord(const Word& word) { text += word.text; }
        void handleExit() { text += "x"; }
        std::string text;
    } screen;
    auto map = std::make_unique<NotifierMap>(screen);
    map->addHandler(&Screen::handleWord);
    map->addHandler<ExitLocation>(&Screen::handleExit);
    // A map takes one handler for each message type, and Word already has one.
    EXPECT_THROW(map->addHandler<Word>([] {}), KestoException);

    post<Word>("before");
    map->registerHandlers();
    compose<Word>("during").append<ExitLocation>().post();
    map->unregisterHandlers();
    post<Word>("after");
    // Registered again on purpose: destroying the map must take its handlers off the bus, though
    // the screen they call still exists.
    map->registerHandlers();
    map.reset();
    post<Word>("gone");
    EXPECT_EQ(screen.text, "duringx");
}

TEST_F(BusTest, OpenMessagesAndTheirHoldersOutliveNoCore)
{
    Fader fader;
    NotifierMap map(fader);
    map.addHandler<Word>([] {});
    map.registerHandlers();
    compose<FadeCamera>().onCompletion(*this, say("done")).append<Word>("next").post();

    // The fade is still open, with a completion and an appended word waiting. Once the core is
    // gone, releasing it or posting must do nothing, and so must the destructors of the map and
    // the fader at the end of the test.
    shutDown();
    fader.fade.release();
    post<Word>("nobody");
    EXPECT_EQ(heard, "");
}

TEST(NotificationLog, TracesMessagesToTheirCauseInTheEditorOnly)
{
    Testing::CoreHarness app;
    EXPECT_EQ(app.boot().notificationManager->log(), nullptr);
    app.shutDown();

    // The device kind has to be set before the boot that is to keep a log.
    app.device.facts.kind = DeviceKind::editorMac;
    const NotificationLog& log = *app.boot().notificationManager->log();
    Fader fader;
    addHandler<ExitLocation>(app, [] { post<FadeCamera>(); });
    post<ExitLocation>();

    // The newest entry is the fade, since it was posted from within the handling of ExitLocation.
    const NotificationLog::Entry& fade = log.timeline.rbegin()->second;
    EXPECT_EQ(fade.name, "FadeCamera");
    EXPECT_EQ(fade.listeners().size(), 1u);
    EXPECT_EQ(fade.parent->name, "ExitLocation");
    EXPECT_EQ(fade.parent->childEntries.at(0).parentState, Envelope::State::handling);
    EXPECT_EQ(fade.pendingObserverCount.value(), 1u);
    // Time has to pass before the release, or the two timestamps compared below could be equal.
    app.play(1);
    fader.fade.release();
    EXPECT_EQ(fade.state.value(), Envelope::State::finished);
    EXPECT_GT(fade.timestamps.finished, fade.timestamps.handling);
}

TEST_F(BusTest, TracesEachMessageFromItsPostToItsEnd)
{
    VLogger::overrideCategory(LogCategory::events, LogLevel::trace);
    VLogger::overrideCategory(LogCategory::video, LogLevel::debug);
    Fader fader;
    compose<FadeCamera>().onCompletion(*this, say("done")).post();
    fader.fade.release();
    // Nobody holds this message or waits for its completion, so its part of the trace goes
    // straight from handling to finished.
    post<StateChanged>(nullptr, VideoState::playing);

    // Messages are numbered from the core's boot.
    const std::regex serialNumber("(<[A-Za-z.]+) \\(\\d+\\)");
    std::string trace;
    // Keeps the two categories under test, cuts each line after its "]: " and drops the number:
    // "<Kesto.Notify.FadeCamera (12) Posting>" becomes "<Kesto.Notify.FadeCamera Posting>".
    for (const std::string& line : log.lines()) {
        if (line.find("(Events)") != line.npos || line.find("(Video)") != line.npos)
            trace += std::regex_replace(line.substr(line.find("]: ") + 3), serialNumber, "$1") + "\n";
    }
    EXPECT_EQ(trace,
        "Event completion listener attached: <NotificationListener: BusTest_TracesEachMessageFromItsPostToItsEnd_Test> "
        "-> <Kesto.Notify.FadeCamera Created>\n"
        "Event posting: <Kesto.Notify.FadeCamera Posting>\n"
        "Processing Event: <Kesto.Notify.FadeCamera Handling>\n"
        "Event pending listener attached: <NotificationListener: (anonymous namespace).Fader> "
        "-> <Kesto.Notify.FadeCamera Handling>\n"
        "Event finish called: <Kesto.Notify.FadeCamera Handling>\n"
        "Event completion handlers (1) being called: <Kesto.Notify.FadeCamera Handling>\n"
        "Event finished: <Kesto.Notify.FadeCamera Finished>\n"
        "Video state changed: Playing\n"
        "Event posting: <Kesto.Notify.Video.StateChanged Posting Playing>\n"
        "Processing Event: <Kesto.Notify.Video.StateChanged Handling Playing>\n"
        "Event finish called: <Kesto.Notify.Video.StateChanged Handling Playing>\n"
        "Event finished: <Kesto.Notify.Video.StateChanged Finished Playing>\n");
}
