/*
 * Saves the newest records under two locks: fileMutex is held through the whole loop of saves, and
 * mutex just while the waiting records are swapped.
 */
#include "content/records/RecordsWriter.h"

#include "core/UserFile.h"
#include "kernel/WorkPool.h"

namespace Kesto {

RecordsWriter::RecordsWriter(std::string path, bool isIndented)
    : path(std::move(path))
    , isIndented(isIndented)
{
}

void RecordsWriter::write(StoredRecords records, WorkPool& pool)
{
    std::scoped_lock lock(mutex);
    waiting = std::move(records);
    // The task shares ownership of the writer, so a shared_ptr must already own it.
    if (!std::exchange(isSaving, true))
        pool.dispatch(pool, [writer = shared_from_this()] { writer->writeWaiting(); });
}

void RecordsWriter::writeNow(StoredRecords records)
{
    {
        std::scoped_lock lock(mutex);
        waiting = std::move(records);
    }
    writeWaiting();
}

void RecordsWriter::writeWaiting()
{
    std::scoped_lock lock(fileMutex);
    while (const auto records = takeWaiting())
        UserFile::save(path, records->toJson(isIndented));
}

std::optional<StoredRecords> RecordsWriter::takeWaiting()
{
    std::scoped_lock lock(mutex);
    // Cleared under the lock that finds nothing waiting, so a later write dispatches a new save.
    isSaving = waiting.has_value();
    return std::exchange(waiting, std::nullopt);
}

} // namespace Kesto
