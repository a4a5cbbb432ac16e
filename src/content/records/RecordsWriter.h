#pragma once

#include "content/records/StoredRecords.h"

#include <memory>
#include <mutex>

namespace Kesto {

class WorkPool;

/// Brings the newest records to their file. At most one save is queued or running; records that come meanwhile
/// replace those that wait, and are written when it ends. A save that fails is logged and made up for by the next.
class RecordsWriter : public std::enable_shared_from_this<RecordsWriter> {
public:
    RecordsWriter(std::string path, bool isIndented);

    void write(StoredRecords, WorkPool&);
    /// On the calling thread, after any save that is running. No older records can follow these.
    void writeNow(StoredRecords);

private:
    void writeWaiting();
    std::optional<StoredRecords> takeWaiting();

    const std::string path;
    const bool isIndented;

    /// Held from taking records until they are on disk, so that they arrive in the order they were taken.
    std::mutex fileMutex;

    std::mutex mutex;
    std::optional<StoredRecords> waiting;
    bool isSaving = false;
};

} // namespace Kesto
