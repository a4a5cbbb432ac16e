#pragma once

#include "flow/StartupContext.h"
#include "flow/steps/NetworkRetry.h"

namespace Kesto {

/// Puts the maker's logo up and proceeds; the media step takes the splash down and finishes this step.
class SplashNode final : public StartupNode {
public:
    void finish() override;

private:
    void run() override;
};

/// Fetches the institution list and its first covers, for a multi-institution app that has no institution yet.
class BundledAppStartupNode final : public StartupNode {
    void run() override;
    void forgetEarlierRun() override { networkRetry.reset(); }
    void loadSearchContent();
    void downloadProfileImages();
    void prepareCovers();

    NetworkRetry networkRetry;
};

} // namespace Kesto
