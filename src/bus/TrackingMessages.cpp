/*
 * Turns tracking messages into analytics entries. Each `getAnalyticsEntry` joins a subject and a
 * state into the name of an event and looks that up, then has `sceneRecord` start the entry with
 * the institution and scene that are current in the global state, and adds or replaces the
 * properties that its own message knows better. A location list choice skips `sceneRecord` and
 * fills its entry from the message alone.
 */
#include "bus/TrackingMessages.h"

#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "core/AnalyticsEntry.h"
#include "core/Core.h"
#include "kernel/KestoException.h"

namespace Kesto::Notify {

using namespace Analytics;
using MVC::InteractiveElementType;
using QKContent::MediaType;

namespace {

EventName eventNamed(std::string subject, TrackedState state)
{
    subject += nameOf(state);
    // The lookup is by text, so renaming an enumerator of either enum can break it without a
    // compile error.
    if (const auto event = parseEnum<EventName>(subject))
        return *event;
    throw KestoException("There is no analytics event named {0}", subject);
}

EventName eventNamed(TrackUIType uiType, TrackedState state)
{
    std::string subject(nameOf(uiType));
    // These pairs have an extra word in their event names: `locationList` with `selected` gives
    // "LocationList" + "Location" + "Selected", the event that `TrackUIInteraction` tests for
    // below.
    if (uiType == TrackUIType::language && state == TrackedState::tapped)
        subject += "Icon";
    else if (uiType == TrackUIType::sceneList && state == TrackedState::selected)
        subject += "Scene";
    else if (uiType == TrackUIType::locationList && state == TrackedState::selected)
        subject += "Location";
    return eventNamed(subject, state);
}

const char* platformName()
{
    return core().globalState.viewMode.value() == ViewMode::vr ? "VR" : "Mobile";
}

Pooled<Entry> sceneRecord(EventName event)
{
    auto entry = Entry::make(event);
    // Without a current scene the entry carries the platform alone. The assignment replaces the
    // whole property set, so the platform has to be set after it.
    if (const auto& scene = core().globalState.currentScene.value()) {
        const QKContent::Institution& institution = scene->stop.location.institution;
        entry->properties = {{PName::institutionId, std::to_string(institution.id)},
            {PName::institutionName, institution.name}, {PName::sceneName, scene->stop.textContent.title}};
    }
    entry->properties.set(PName::platform, platformName());
    return entry;
}

std::optional<std::string> hotspotTypeName(MediaType type)
{
    switch (type) {
    case MediaType::video:
        return "Video";
    case MediaType::photo:
        return "Image";
    case MediaType::panorama:
        return "Pano";
    case MediaType::text:
        return "Text";
    default:
        return std::nullopt;
    }
}

std::string elementName(InteractiveElementType type, MediaType hotspotType)
{
    switch (type) {
    case InteractiveElementType::positionalMedia:
        return "Integrated Media";
    case InteractiveElementType::actionZone:
        return "Living Scene";
    case InteractiveElementType::moment360:
        return "360 Moment";
    case InteractiveElementType::hotspot: {
        // An undefined media type counts as text here and gives "Hotspot Text", while
        // `TrackHotspot` leaves its hotspot type out in that case. A type without a name gives an
        // empty element name.
        const auto kind = hotspotTypeName(hotspotType == MediaType::undefined ? MediaType::text : hotspotType);
        return kind ? "Hotspot " + *kind : "";
    }
    default:
        return {};
    }
}

} // namespace

AnalyticsRecord TrackHotspot::getAnalyticsEntry() const
{
    // Playback states belong to a separate family of events: `started` gives
    // "HotspotVideoStarted", but `opened` gives "HotspotOpened".
    const bool isAboutVideo = trackedState == TrackedState::started || trackedState == TrackedState::paused
        || trackedState == TrackedState::completed;
    auto entry = sceneRecord(eventNamed(isAboutVideo ? "HotspotVideo" : "Hotspot", trackedState));
    if (const auto kind = hotspotTypeName(mediaType))
        entry->properties.set(PName::hotspotType, *kind);
    return entry;
}

AnalyticsRecord TrackPositionalMedia::getAnalyticsEntry() const
{
    return sceneRecord(eventNamed("PositionalMedia", trackedState));
}

AnalyticsRecord Track360Moment::getAnalyticsEntry() const
{
    return sceneRecord(eventNamed("Moments360", trackedState));
}

AnalyticsRecord TrackUIInteraction::getAnalyticsEntry() const
{
    auto entry = sceneRecord(eventNamed(uiType, trackedState));
    if (entry->name == EventName::locationListLocationSelected)
        entry->properties.set(PName::language, core().globalState.languageType.value());
    if (entry->name == EventName::elementCounterTaptoViewElement)
        entry->properties.set(PName::elementType, elementName(elementType, hotspotType));
    return entry;
}

AnalyticsRecord TrackNavInteraction::getAnalyticsEntry() const
{
    const EventName event = eventNamed(uiType, trackedState);
    if (uiType == TrackUIType::locationList) {
        return Entry::make(event,
            {{PName::institutionId, instId}, {PName::institutionName, instName}, {PName::locationName, navItemName},
                {PName::platform, platformName()}});
    }

    auto entry = sceneRecord(event);
    // Overwrites the name of the current scene, which `sceneRecord` has just filled in.
    if (uiType == TrackUIType::nextButton)
        entry->properties.set(PName::sceneName, "");
    // The chosen scene replaces the current one; with an empty `navItemName` the current scene's
    // name stays.
    if (uiType == TrackUIType::sceneList && !navItemName.empty())
        entry->properties.set(PName::sceneName, navItemName);
    return entry;
}

} // namespace Kesto::Notify
