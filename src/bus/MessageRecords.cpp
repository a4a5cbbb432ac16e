/*
 * Says what messages report to analytics, by hiding the base's getter that gives no record, and
 * logs video state changes. The getters are not virtual, so they are found only through the
 * concrete message type. An envelope makes its record as handling begins, before the listeners
 * run.
 */
#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/UIMessages.h"
#include "bus/VideoMessages.h"
#include "core/AnalyticsEntry.h"
#include "kernel/VLogger.h"

namespace Kesto::Notify {

using namespace Analytics;

AnalyticsRecord StartExperience::getAnalyticsEntry() const
{
    return Entry::make(EventName::startExperience);
}

AnalyticsRecord ExitExperience::getAnalyticsEntry() const
{
    return Entry::make(EventName::exitExperience);
}

AnalyticsRecord ExperienceConstructed::getAnalyticsEntry() const
{
    return Entry::make(EventName::experienceConstructed, {}, Concern::diagnostic);
}

AnalyticsRecord EnterLocation::getAnalyticsEntry() const
{
    return Entry::make(EventName::locationVisited);
}

AnalyticsRecord NavigateToScene::getAnalyticsEntry() const
{
    // For `byId` and 12 the record holds that mode and 12; `next` with no value given holds -1.
    return Entry::make(
        EventName::navigateToScene, {{PName::navigationMode, mode}, {PName::navigationValue, sceneValue}});
}

AnalyticsRecord RequestMediaCaching::getAnalyticsEntry() const
{
    return Entry::make(EventName::offlineModeChanged);
}

AnalyticsRecord LowMemoryWarning::getAnalyticsEntry() const
{
    return Entry::make(EventName::lowMemory, {}, Concern::diagnostic);
}

AnalyticsRecord DismissUI::getAnalyticsEntry() const
{
    return Entry::make(EventName::uiDismissed, {{PName::uiType, type}});
}

AnalyticsRecord ChangeViewMode::getAnalyticsEntry() const
{
    return Entry::make(EventName::viewModeChanged, {{PName::viewMode, viewMode}});
}

AnalyticsRecord Mute::getAnalyticsEntry() const
{
    return Entry::make(EventName::videoSoundChanged, {{PName::videoSound, shouldMute ? "Muted" : "Playing"}});
}

// Runs once the fields are filled, so the new state is there to log.
void StateChanged::onComposed() const
{
    VLogger::debug(LogCategory::video, "Video state changed: {0}", videoState);
}

} // namespace Kesto::Notify
