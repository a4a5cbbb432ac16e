#include "services/ProgressTracker.h"

#include "kernel/Format.h"
#include "kernel/Guid.h"

namespace Kesto {

ProgressTracker::ProgressTracker(std::string trackedUrl)
    : token(newGuid())
    , url(std::move(trackedUrl))
{
}

void ProgressTracker::update(std::uint64_t newProcessedBytes, std::uint64_t newTotalBytes)
{
    processedBytes = newProcessedBytes;
    totalBytes = newTotalBytes;
}

std::string ProgressTracker::toString() const
{
    return format("<Progress \"{0}\" ({1:#,#}/{2:#,#}) \"{3}\">", token, processedBytes, totalBytes, url);
}

} // namespace Kesto
