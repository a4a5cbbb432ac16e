#pragma once

#include "flow/StartupContext.h"
#include "flow/steps/NetworkRetry.h"

namespace Kesto {

/// Fetches the institution list and its first covers, for a multi-institution app that has no institution yet.
class BundledAppStartupNode final : public StartupNode {
    void run() override;
    void forgetEarlierRun() override { networkRetry.reset(); }
    void loadSearchContent();
    void downloadProfileImages();
    void prepareCovers();

    NetworkRetry networkRetry;
};

/// Shows the institution browser when no institution is known, and leaves the chosen one's cover up.
class SelectInstitutionNode final : public StartupNode {
    void run() override;
    void forgetEarlierRun() override { choice.dropCallbacks(); }
    void onInstitutionSelected(int institutionId);

    /// Only the first tap counts.
    Owner choice;
};

/// Fetches the institution's content, and picks the location if that can be done without asking.
class LoadInstitutionNode final : public StartupNode {
    void run() override;
    void forgetEarlierRun() override { networkRetry.reset(); }
    void loadInstitution();
    void onInstitutionLoaded(const std::shared_ptr<QKContent::Institution>&);
    QKContent::Location* pickLocation() const;

    NetworkRetry networkRetry;
};

} // namespace Kesto
