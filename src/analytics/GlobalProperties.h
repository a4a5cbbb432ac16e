#pragma once

#include "core/AnalyticsEntry.h"

namespace Kesto::MVC {
class SceneInfo;
}

namespace Kesto::Analytics {

/// What every record says besides its own properties. It follows the core's state by itself.
class GlobalProperties : public Owner {
public:
    GlobalProperties();

    PropertyMap<GName> properties;

private:
    void describeScene(const MVC::SceneInfo&);
};

} // namespace Kesto::Analytics
