#pragma once

#include "presentation/UIRegistry.h"

namespace Kesto::MVC {

struct ScreenModel : Model {};

/// The canvas that every phone screen is built on. It is active in Phone mode only.
class ScreenView final : public View<ScreenModel> {
public:
    void buildTemplate();

private:
    void initSelf() override;
};

/// The root of the phone interface and the owner of its registry. It also offers the location's calls to action, once
/// in a session, to a visitor who has been busy for a while.
class ScreenController final : public Controller<ScreenModel, ScreenView> {
public:
    /// The offer needs more interactions than these.
    static constexpr int actNowInteractionsThreshold = 30;

    UIRegistry registry{*this, ViewMode::phone};

private:
    void initSelf() override;
    void materializeSelf() override { registry.materialize(); }
    void dematerializeSelf() override { registry.dematerialize(); }

    void loadScreens();
    void handleEnterLocation();
    void handleExitLocation();
    void handleDismissUI(Notify::DismissUI&);
    bool isActNowDue() const;

    int lastCheckedInteractions = 0;
    bool hasShownActNow = false;
    bool isInLocation = false;
};

} // namespace Kesto::MVC
