#include "content/records/UserRecords.h"

#include "content/records/RecordsWriter.h"
#include "core/Analytics.h"
#include "core/Core.h"
#include "core/UserFile.h"
#include "engine/Engine.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "kernel/Guid.h"
#include "kernel/KestoException.h"

#include <limits>

namespace Kesto {

namespace {

std::string filePath()
{
    return UserFile::pathOf("UserRecords.json");
}

UserRecords::Environment environmentOf(Core& core, const Ports& ports)
{
    return {
        .workPool = core.workPool,
        .clock = *ports.clock,
        .isGDPRProtected = core.config.runtime.isGDPRProtected(),
        .isFileIndented = core.config.runtime.target == Configuration::Target::editor,
        .deviceUniqueId = ports.device->facts.uniqueId,
    };
}

} // namespace

void countOneMore(Observable<int>& counter)
{
    if (counter.value() < std::numeric_limits<int>::max())
        counter = counter.value() + 1;
}

UserRecords::General::General(const UserRecords& records, const StoredGeneral& stored)
    : wantsOfflineMode(stored.wantsOfflineMode)
    , userHasRegistered(stored.userHasRegistered)
    , userRole(stored.userRole)
    , totalInteractions(stored.totalInteractions)
    , ctaActivated(stored.ctaActivated)
    , sessionCount(stored.sessionCount)
    , deviceIdentifier(stored.deviceIdentifier.value_or(""))
    , lastInteractionTime(stored.lastInteractionTime)
    , firstLaunch(stored.firstLaunch)
    , records(records)
{
}

StoredGeneral UserRecords::General::stored() const
{
    return {wantsOfflineMode, userHasRegistered, userRole.value(), totalInteractions, ctaActivated, sessionCount,
        deviceIdentifier, lastInteractionTime, firstLaunch};
}

void UserRecords::General::addInteraction()
{
    if (records.isGDPRProtected())
        return;
    if (shouldResetContentLaunch())
        countOneMore(sessionCount);
    lastInteractionTime = records.now();
    countOneMore(totalInteractions);
}

bool UserRecords::General::shouldResetContentLaunch() const
{
    return records.now() - lastInteractionTime >= std::chrono::days(1);
}

void UserRecords::load(QKContent::ContentRoot& root)
{
    auto& records = core().userRecords;
    if (!records)
        records = std::make_shared<UserRecords>(environmentOf(core(), engine().ports));
    records->bind(root);
    Analytics::identify(records->general.deviceIdentifier);
}

UserRecords& UserRecords::instance()
{
    if (!core().userRecords)
        throw KestoException("The user records are not loaded yet");
    return *core().userRecords;
}

UserRecords::UserRecords(Environment environment)
    : UserRecords(std::move(environment), StoredRecords::load(filePath()))
{
}

UserRecords::UserRecords(Environment surroundings, const StoredRecords& stored)
    : general(*this, stored.general)
    , content{stored.savedState, Usage(*this, stored.usage)}
    , environment(std::move(surroundings))
    , writer(std::make_shared<RecordsWriter>(filePath(), environment.isFileIndented))
{
    const std::string& uniqueId = environment.deviceUniqueId;
    if (general.deviceIdentifier.empty())
        general.deviceIdentifier = uniqueId.empty() || uniqueId == "n/a" ? newGuid() : uniqueId;
}

UserRecords::~UserRecords()
{
    writer->writeNow(stored());
}

void UserRecords::bind(QKContent::ContentRoot& root)
{
    content.usage.update(root);
    save();
}

void UserRecords::save()
{
    writer->write(stored(), environment.workPool);
}

Timestamp UserRecords::now() const
{
    return std::chrono::floor<Timestamp::duration>(environment.clock.wallTime());
}

StoredRecords UserRecords::stored() const
{
    return {general.stored(), content.savedState, content.usage.stored()};
}

} // namespace Kesto
