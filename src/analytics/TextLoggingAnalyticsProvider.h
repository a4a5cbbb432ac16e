#pragma once

#include "analytics/IAnalyticsProvider.h"
#include "core/AnalyticsEntry.h"
#include "kernel/VLogger.h"

namespace Kesto::Analytics {

/// Writes every record to the log.
class TextLoggingAnalyticsProvider final : public IAnalyticsProvider {
public:
    void identify(const std::string& device) override
    {
        VLogger::info(LogCategory::analytics, "Identify: {0}", device);
    }
    void post(const Entry& entry) override { VLogger::trace(LogCategory::analytics, "Analytics: {0}", entry); }
};

} // namespace Kesto::Analytics
