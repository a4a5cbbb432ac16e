#pragma once

#include "bus/Bus.h"
#include "bus/InteractiveElementType.h"
#include "bus/TrackedState.h"
#include "content/MediaType.h"

// Nobody handles these: they are posted for their analytics records. Each joins the name of its event from its fields,
// and a combination that names no `EventName` throws when it is delivered.
namespace Kesto::Notify {

struct TrackHotspot : Notification {
    TrackedState trackedState = TrackedState::undefined;
    QKContent::MediaType mediaType = QKContent::MediaType::undefined;

    AnalyticsRecord getAnalyticsEntry() const;
};

struct TrackPositionalMedia : Notification {
    TrackedState trackedState = TrackedState::undefined;

    AnalyticsRecord getAnalyticsEntry() const;
};

struct Track360Moment : Notification {
    TrackedState trackedState = TrackedState::undefined;

    AnalyticsRecord getAnalyticsEntry() const;
};

struct TrackUIInteraction : Notification {
    TrackUIType uiType = TrackUIType::undefined;
    TrackedState trackedState = TrackedState::undefined;
    /// Of the element chosen from the element counter's list.
    MVC::InteractiveElementType elementType = MVC::InteractiveElementType::undefined;
    QKContent::MediaType hotspotType = QKContent::MediaType::undefined;

    AnalyticsRecord getAnalyticsEntry() const;
};

struct TrackNavInteraction : Notification {
    TrackUIType uiType = TrackUIType::undefined;
    TrackedState trackedState = TrackedState::undefined;
    /// The scene or the location that was chosen.
    std::string navItemName;
    /// For the location list, which shows before there is a scene to tell the institution.
    int instId = 0;
    std::string instName;

    AnalyticsRecord getAnalyticsEntry() const;
};

} // namespace Kesto::Notify
