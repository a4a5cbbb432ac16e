/*
 * Keeps one timeline entry per serial number. The first update for a message creates its entry and
 * links it to the message being processed at that moment, its parent; later ones refresh the
 * state, the counts and the time of each new state. The posting time arrives separately, from the
 * bus.
 */
#include "bus/NotificationLog.h"

#include "bus/NotificationManager.h"
#include "core/Analytics.h"
#include "kernel/KestoException.h"

namespace Kesto {

namespace {

using State = Envelope::State;

// "Kesto.Notify.Mute" becomes "Mute", and "Kesto.MVC.StageController" becomes
// "MVC.StageController". The longer prefix has to be tried first.
std::string shortName(const std::type_info& type)
{
    std::string name = fullTypeName(type);
    for (const std::string_view prefix : {"Kesto.Notify.", "Kesto."}) {
        if (name.starts_with(prefix))
            name.erase(0, prefix.size());
    }
    return name;
}

// Chaining sets the completion time too, so a message without completion handlers has one as well.
void stamp(NotificationLog::Timestamps& timestamps, State state)
{
    const auto now = Analytics::now();
    if (state == State::created)
        timestamps.created = now;
    else if (state == State::handling)
        timestamps.handling = now;
    else if (state == State::completing)
        timestamps.completion = now;
    else if (state == State::chaining)
        timestamps.completion = timestamps.chaining = now;
    else if (state == State::finished)
        timestamps.finished = now;
}

} // namespace

std::vector<std::shared_ptr<NotificationListener>> NotificationLog::Entry::listeners() const
{
    return NotificationManager::running().getListeners(*type);
}

std::string NotificationLog::Entry::toString() const
{
    return format("<{0} \"{1}\">", typeid(Entry), name);
}

void NotificationLog::update(const Envelope& envelope, std::optional<int> currentIndex, std::size_t handlerCount)
{
    Entry& entry = entryFor(envelope, currentIndex);
    // Updates also come without a change of state, as at the end of a delivery; those must not
    // move the time already stamped.
    if (entry.state.value() != envelope.state())
        stamp(entry.timestamps, envelope.state());
    entry.state = envelope.state();
    entry.isCurrent = currentIndex == entry.index && envelope.state() != State::finished;
    entry.handlerCount = handlerCount;
    entry.pendingObserverCount = envelope.pendingObserverCount();
    entry.completionHandlerCount = envelope.completionHandlerCount();
}

void NotificationLog::stampPosted(int index)
{
    // Throws for an unknown index; the bus calls this after the queued state has been logged,
    // which made the entry.
    timeline.at(index).timestamps.posted = Analytics::now();
}

NotificationLog::Entry& NotificationLog::entryFor(const Envelope& envelope, std::optional<int> parentIndex)
{
    if (const auto known = timeline.find(envelope.index()); known != timeline.end())
        return known->second;
    // Tested before anything is inserted, because `[]` below would otherwise make a blank parent.
    if (parentIndex && !timeline.contains(*parentIndex))
        throw KestoException("Invalid Entry for parent id: {0}", *parentIndex);

    // A map's elements stay in place as it grows, so entries can point at their parents and
    // children.
    Entry& entry = timeline[envelope.index()];
    entry.index = envelope.index();
    entry.type = &envelope.type();
    entry.name = shortName(envelope.type());
    if (parentIndex) {
        Entry& parent = timeline[*parentIndex];
        entry.parent = &parent;
        parent.childEntries.push_back({&entry, parent.state});
    }
    timelineCount = timeline.size();
    return entry;
}

} // namespace Kesto
