#pragma once

#include "flow/StartupContext.h"

namespace Kesto {

/// Puts the maker's logo up and proceeds; the media step takes the splash down and finishes this step.
class SplashNode final : public StartupNode {
public:
    void finish() override;

private:
    void run() override;
};

} // namespace Kesto
