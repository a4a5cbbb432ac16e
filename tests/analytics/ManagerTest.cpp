/*
 * Boots a core through the sample harness, causes analytics events and reads back what the
 * analytics category traced to the log. Records wait until identify() names the device, then come
 * out joined with the global properties. The fixture's two helpers cut the records out of the log
 * and look for one property in them. One test builds an entry by hand to check the merge itself,
 * and the last also looks at the requests that reached the sample server.
 */
#include "bus/FlowMessages.h"
#include "core/Analytics.h"
#include "kernel/VLogger.h"
#include "support/SampleHarness.h"
#include "support/TwoStops.h"

#include <gtest/gtest.h>

using namespace Kesto;
using namespace Kesto::Analytics;

namespace {

class AnalyticsManager : public testing::Test, public Testing::SampleHarness {
protected:
    // loggedRecords() finds its records in trace lines, so the category has to be at trace before
    // a test causes its first event.
    AnalyticsManager() { VLogger::overrideCategory(LogCategory::analytics, LogLevel::trace); }

    // Keeps what follows the mark, so a record starts with its event's name. One logged line holds
    // a whole record, line breaks and properties included.
    std::vector<std::string> loggedRecords() const
    {
        constexpr std::string_view mark = "[Trace]: Analytics: ";
        std::vector<std::string> records;
        for (const std::string& line : log.lines()) {
            if (const auto at = line.find(mark); at != line.npos)
                records.push_back(line.substr(at + mark.size()));
        }
        return records;
    }
};

// The prefix and the line break around the property force a whole match: "sceneName: Cour" is not
// found in a record that holds "sceneName: Court".
bool holds(const std::string& record, const std::string& property)
{
    return record.find("\t(Analytics) " + property + "\n") != record.npos;
}

} // namespace

TEST_F(AnalyticsManager, HoldsRecordsUntilTheDeviceIsKnownAndGivesThemTheGlobalsOfThatMoment)
{
    boot();
    track(EventName::mapShown);
    const Testing::TwoStops stops;
    stops.show(1);
    EXPECT_TRUE(loggedRecords().empty());

    identify("device-1");
    // Naming the same device again is logged, hence the count of 2 below, but brings no record out
    // twice.
    identify("device-1");
    const auto records = loggedRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].starts_with("StartExperience (0.00ns)\n\t(Analytics) EventName: Experience Started\n"));
    EXPECT_TRUE(records[1].starts_with("MapShown ("));
    // StartExperience was recorded before any stop was shown. That it names the scene proves that
    // the globals are joined at the release and not at the event.
    EXPECT_TRUE(holds(records[0], "sceneName: Court"));
    EXPECT_EQ(log.count("Identify: device-1"), 2);
}

TEST_F(AnalyticsManager, MergesARecordsPropertiesOverTheGlobalsInPlace)
{
    boot({.deployment = R"({"deployment": {"type": "Staging", "kestoVersion": "2.4"}})"});
    const Testing::TwoStops stops;
    stops.show(1);
    post<Notify::RequestMediaCaching>(false);
    setGlobal(GName::hasRegistered, true);

    // The platform is also a global: its value is replaced but it keeps its place among the
    // globals, while the new keys follow at the end in the order given here. An empty value prints
    // as "url=".
    const auto entry = Entry::make(EventName::videoViewed,
        {{PName::contentPlayed, 1.0f / 3}, {PName::platform, "Mobile"}, {PName::url, {}}, {PName::id, -3}});
    entry->startTime = entry->endTime - std::chrono::milliseconds(1500);
    std::string text;
    // The two times differ from run to run, so only their names are compared. The 1500 ms set
    // above show up as duration=1.5.
    for (const auto& [key, value] : entry->jsonObject().properties)
        text += key.ends_with("Time") ? format("{0} ", key) : format("{0}={1} ", key, value);
    EXPECT_EQ(text,
        "concern=User startTime endTime duration=1.5 applicationType=Hybrid engineTarget=Player os=Android "
        "platform=Mobile deployment=Staging kestoVersion=2.4 deviceQuality=High contentCached=False hasRegistered=True "
        "viewMode=Phone inputType=Touch languageName=Unknown institutionId=42 institutionType=edu locationId=7 "
        "stopId=1 "
        "sceneName=Court contentPlayed=0.3333333 url= id=-3 ");
}

TEST_F(AnalyticsManager, ReportsAChangeOfLanguageButNotTheFirstChoice)
{
    boot();
    identify("device");
    core().globalState.languageType = LanguageName::english;
    // Only this step from one chosen language to another makes an event; the assignment before it
    // replaces no earlier choice.
    core().globalState.languageType = LanguageName::french;
    EXPECT_EQ(log.count("Analytics: LanguageSelected"), 1);
    EXPECT_TRUE(holds(loggedRecords().back(), "languageName: French"));
}

TEST_F(AnalyticsManager, MakesItsProvidersOnceAndSaysOnceWhatIsNotSetUp)
{
    boot();
    identify("device");
    // Running a second time must not add the providers again. A doubled provider would also log
    // MapShown twice.
    core().transitionToState(LifecycleState::paused);
    core().transitionToState(LifecycleState::running);
    track(EventName::mapShown);
    for (const char* line : {"Added TextLogging", "No identity pool", "No session host", "Analytics: MapShown"})
        EXPECT_EQ(log.count(line), 1) << line;
}

TEST_F(AnalyticsManager, SendsNothingFromAProtectedRegion)
{
    device.facts.region = "DE";
    connect();
    identify("device");
    const Testing::TwoStops stops;
    stops.show(1);
    // The session tests see an update by second 21, so 45 seconds leave ample time for a report to
    // go out.
    play(45);
    post<Notify::ExitLocation>();
    play(1);

    // The globals are gathered all the same, so the silence checked next does not come from
    // analytics that never started.
    EXPECT_FALSE(globals().empty());
    EXPECT_FALSE(log.contains("(Analytics)"));
    EXPECT_TRUE(server.requests().empty());
}
