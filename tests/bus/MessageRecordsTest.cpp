/*
 * Checks the analytics record each posted message leaves behind. A recording manager takes the
 * place of the core's own and turns an entry into one line of text, with its name first and its
 * properties in order. The fixture posts a message, then hands back whatever line arrived while
 * the post ran. Tracking records also draw on shared state, namely the stop being shown and the
 * global view mode, so those tests set that state before they post.
 */
#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "bus/VideoMessages.h"
#include "core/Analytics.h"
#include "kernel/KestoException.h"
#include "support/CoreHarness.h"
#include "support/TwoStops.h"

#include <gtest/gtest.h>

using namespace Kesto;
using namespace Kesto::Notify;
using Element = MVC::InteractiveElementType;
using QKContent::MediaType;
using State = TrackedState;
using UI = TrackUIType;

namespace {

/// Keeps each record as "Event Name key=value ...".
struct RecordingManager : Analytics::IManager {
    void identify(const std::string&) override {}
    std::string deviceIdentifier() const override { return {}; }
    Analytics::PropertyMap<Analytics::GName>* globalProperties() override { return nullptr; }

    void post(Pooled<Analytics::Entry> entry) override
    {
        last = toCustomString(entry->name);
        // The concern is printed just when it is not `user`, so ordinary records stay short and a
        // diagnostic one reads "Low Memory (Diagnostic)".
        if (entry->concern != Analytics::Concern::user)
            last += format(" ({0})", entry->concern);
        for (const auto& [key, value] : entry->properties)
            last += format(" {0}={1}", key, value);
        // Read at the moment of posting, so it holds the time the entry had run by then.
        duration = entry->duration();
    }

    std::string last;
    double duration = 0;
};

class MessageRecords : public testing::Test, public Testing::BootedCore {
protected:
    // Puts the real manager back before the core from the base class is torn down, since derived
    // destructors run first.
    ~MessageRecords() override { core().analyticsManager = realManager; }

    // Clears the last line before posting, so a message that leaves no record gives "" and not the
    // line of the message before it.
    template<typename Message>
    std::string recordOf(auto... fields)
    {
        recorder->last.clear();
        post<Message>(fields...);
        return recorder->last;
    }

    // Must stay above `realManager`: members are initialised in order of declaration, and the
    // exchange below installs this recorder while it saves the old manager.
    const std::shared_ptr<RecordingManager> recorder = std::make_shared<RecordingManager>();
    std::shared_ptr<Analytics::IManager> realManager = std::exchange(core().analyticsManager, recorder);
    Testing::TwoStops stops;
};

} // namespace

TEST_F(MessageRecords, OfOrdinaryMessages)
{
    EXPECT_EQ(recordOf<NavigateToScene>(NavigateToScene::Mode::byId, 2),
        "Navigate To Scene navigationMode=ById navigationValue=2");
    // Without arguments the record still has both properties, with the defaults Undefined and -1.
    EXPECT_EQ(recordOf<NavigateToScene>(), "Navigate To Scene navigationMode=Undefined navigationValue=-1");
    EXPECT_EQ(recordOf<EnterLocation>(), "Location Visited");
    EXPECT_EQ(recordOf<DismissUI>(MVC::UIType::sceneNavigation), "UI Dismissed uiType=SceneNavigation");
    // Asking for a UI leaves no record, while dismissing the same UI does.
    EXPECT_EQ(recordOf<RequestUI>(MVC::UIType::sceneNavigation), "");
    EXPECT_EQ(recordOf<ChangeViewMode>(ViewMode::vr), "View Mode Changed viewMode=VR");
    EXPECT_EQ(recordOf<Mute>(nullptr, false), "Video Sound Changed videoSound=Playing");
    // This record does not come from a message posted here, so the line is read from the recorder
    // directly.
    core().lowMemoryWarning();
    EXPECT_EQ(recorder->last, "Low Memory (Diagnostic)");
}

TEST_F(MessageRecords, SpanTheTimeTheMessageWasOpenAndPrecedeItsCompletions)
{
    // Holding the message keeps it open after `post` returns; it completes when the hold is
    // released.
    Held<DismissUI> dismissal;
    addHandler<DismissUI>(*this, [&](DismissUI& note) {
        dismissal = {note, *this};
        return false;
    });
    double durationAtCompletion = 0;
    // `duration` starts at 0, so a completion that ran ahead of the record would read 0 here.
    compose<DismissUI>().onCompletion(*this, [&] { durationAtCompletion = recorder->duration; }).post();
    clock.advance(2.71828);
    dismissal.release();
    // The clock moved 2.71828 and the record says 2.7182: the time is cut to four decimals, as
    // rounding would give 2.7183.
    EXPECT_EQ(durationAtCompletion, 2.7182);
}

TEST_F(MessageRecords, OfTrackingMessagesDescribeTheScene)
{
    stops.show(1);
    const std::string scene = " institutionId=42 institutionName=College sceneName=Court platform=Mobile";
    EXPECT_EQ(recordOf<TrackHotspot>(State::started, MediaType::video),
        "Hotspot Video Played" + scene + " hotspotType=Video");
    // Audio adds no hotspotType, unlike the video above.
    EXPECT_EQ(recordOf<TrackHotspot>(State::opened, MediaType::audio), "Hotspot Opened" + scene);
    EXPECT_EQ(recordOf<TrackPositionalMedia>(State::inScene), "Positional Media Shown" + scene);
    EXPECT_EQ(recordOf<Track360Moment>(State::completed), "360 Moment Ended" + scene);
    EXPECT_EQ(recordOf<TrackUIInteraction>(UI::language, State::tapped), "Language Options Requested" + scene);
    EXPECT_EQ(recordOf<TrackUIInteraction>(UI::language, State::selected), "Language Selected" + scene);
    // This pair has no phrase of its own, so the names of the UI type and the state make up the
    // event name.
    EXPECT_EQ(recordOf<TrackUIInteraction>(UI::elementCounter, State::taptoViewElement, Element::hotspot),
        "ElementCounter TaptoViewElement" + scene + " elementType=Hotspot Text");
    // Navigation records take the scene name from the message. None is passed, so it stays blank
    // although Court is showing.
    EXPECT_EQ(recordOf<TrackNavInteraction>(UI::nextButton, State::tapped),
        "Next Scene Requested institutionId=42 institutionName=College sceneName= platform=Mobile");
    EXPECT_EQ(recordOf<TrackNavInteraction>(UI::sceneList, State::selected, "Lake"),
        "Scene Selected institutionId=42 institutionName=College sceneName=Lake platform=Mobile");
    // A state that has no event for this kind of message throws instead of leaving a vague record.
    EXPECT_THROW(post<Track360Moment>(State::panned), KestoException);
}

TEST_F(MessageRecords, OfTrackingMessagesNeedNoScene)
{
    // No stop is shown in this test, so the institution and scene fields are missing altogether,
    // and the platform follows the view mode.
    core().globalState.viewMode = ViewMode::vr;
    EXPECT_EQ(recordOf<TrackHotspot>(State::exited, MediaType::photo), "Hotspot Exited platform=VR hotspotType=Image");
    // For the location list the passed name goes under locationName, and the institution comes
    // from the message's own arguments.
    EXPECT_EQ(recordOf<TrackNavInteraction>(UI::locationList, State::selected, "Campus", 7, "School"),
        "Location Selected institutionId=7 institutionName=School locationName=Campus platform=VR");
}
