#pragma once

#include "bus/UIMessages.h"
#include "presentation/ScreenModels.h"

#include <array>

namespace Kesto {
class ThemedButton;
}

// What the heads-up display and the call-to-action panel both offer.
namespace Kesto::MVC {

/// Buttons for a location's first calls to action. An offer to register takes the place of the first.
struct CallToActionButtons {
    /// Fills them, and follows the visitor's registration until `watch` drops its callbacks or is used here again.
    void show(const CallsToActionModel&, Owner& watch) const;

    ThemedButton* registration = nullptr;
    std::array<ThemedButton*, 3> slots{};
};

// Requests for the web overlay.
Draft<Notify::RequestUI> callToActionPage(const CallsToActionModel&, std::size_t index, bool wasPrompted);
Draft<Notify::RequestUI> registrationPage(const CallsToActionModel&);
Draft<Notify::RequestUI> mapPage(const QKContent::Stop&);

} // namespace Kesto::MVC
