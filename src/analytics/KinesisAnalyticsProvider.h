#pragma once

#include "analytics/IAnalyticsProvider.h"
#include "engine/ports/Cloud.h"

namespace Kesto::Analytics {

/// Puts every record into the cloud's data stream, as one JSON text. A record that cannot be put is logged and lost.
class KinesisAnalyticsProvider final : public Owner, public IAnalyticsProvider {
public:
    explicit KinesisAnalyticsProvider(std::string streamName);

    void post(const Entry&) override;

private:
    const std::string streamName;
    /// None when the deployment names no identity pool.
    std::unique_ptr<DataStreamClient> client;
};

} // namespace Kesto::Analytics
