#pragma once

#include "engine/Owner.h"

#include <string>
#include <vector>

namespace Kesto {

struct Alert {
    std::string title;
    std::string message;
    /// One to three.
    std::vector<std::string> buttons;
};

/// The dialogs that the operating system shows over the app, which keeps running beneath them. Main thread.
class SystemDialogs {
public:
    virtual ~SystemDialogs() = default;

    /// `onAnswer` gets the index of the button pressed. An alert that is up already gives way, unanswered.
    virtual void showAlert(const Alert&, Callback<void(std::size_t)> onAnswer) = 0;
};

} // namespace Kesto
