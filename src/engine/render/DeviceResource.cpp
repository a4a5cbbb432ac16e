/*
 * One atomic counter stamps every resource, starting at 1, so 0 is never a revision.
 */
#include "engine/render/DeviceResource.h"

#include <atomic>

namespace Kesto {

void DeviceResource::markChanged()
{
    static std::atomic<std::uint64_t> lastRevision = 0;
    stamp = ++lastRevision;
}

} // namespace Kesto
