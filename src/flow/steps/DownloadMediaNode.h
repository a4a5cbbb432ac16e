#pragma once

#include "flow/StartupContext.h"

namespace Kesto {

/// Starts the institution's media bundle. It takes the splash down and proceeds once the first stop's media are there,
/// and finishes when all are, which may be long after the tour has begun, or never.
class DownloadMediaNode final : public StartupNode {
public:
    static constexpr std::size_t maximumDownloadedInstitutions = 3;

private:
    void run() override;
    void forgetEarlierRun() override { statusWait.dropCallbacks(); }
    void startBundle();
    void dismissSplash();
    void purgeOldestInstitutionData();

    Owner statusWait;
    /// A purge goes on through later runs.
    Owner purge;
};

} // namespace Kesto
