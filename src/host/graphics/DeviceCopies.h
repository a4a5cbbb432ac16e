#pragma once

#include "engine/render/DeviceResource.h"

#include <vector>

namespace Kesto::Host {

/// The device's side of one kind of resource. A copy holds OpenGL objects, so it is only ever freed from here, on the
/// drawing thread, whichever thread its resource dies on.
template<typename Copy>
class DeviceCopies {
public:
    Copy& of(const DeviceResource& resource)
    {
        if (resource.deviceCopy.use_count() < 2) {
            slots.push_back(std::make_shared<Slot>(std::make_unique<Copy>()));
            resource.deviceCopy = slots.back();
        }
        return **static_cast<Slot*>(resource.deviceCopy.get());
    }

    /// Frees the copies of resources that are gone, after showing each to `salvage`.
    template<typename Salvage>
    void sweep(Salvage salvage)
    {
        std::erase_if(slots, [&](const auto& slot) {
            const bool isOrphan = slot.use_count() == 1;
            if (isOrphan)
                salvage(**slot);
            return isOrphan;
        });
    }

    ~DeviceCopies()
    {
        for (const auto& slot : slots)
            slot->reset();
    }

private:
    using Slot = std::unique_ptr<Copy>;

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace Kesto::Host
