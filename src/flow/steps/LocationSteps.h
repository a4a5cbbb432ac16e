#pragma once

#include "flow/StartupContext.h"
#include "kernel/Timer.h"

namespace Kesto {

class CollectionItem;

/// Shows the registration page on the first visit of an institution that asks for it, and waits until it has gone.
class RegistrationNode final : public StartupNode {
    void run() override;
    void onPageDismissed();

    Timer finishTimer;
};

/// Enters the location that was picked, or else the one that the visitor chooses from the list.
class SelectLocationNode final : public StartupNode {
    void run() override;
    void forgetEarlierRun() override { choice.dropCallbacks(); }
    void showLocationList();
    void activateLocationItem(const CollectionItem&);
    void setStop();
    void fadeAndEnter(std::function<void()> afterwards);

    /// Only the first tap counts.
    Owner choice;
};

} // namespace Kesto
